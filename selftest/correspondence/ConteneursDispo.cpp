#include "selftest/correspondence/ConteneursDispo.h"

#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/interfaces/AccesServices.h"
#include "services/interfaces/ServicesDisponibilites.h"

namespace {

TypeDomaine AnneeDispo()
{
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

Boolean MemesSemainesDispo(const TypeDomaine& A, const TypeDomaine& B)
{
  return A * AnneeDispo() == B * AnneeDispo();
}

Cardinal DernierDispo(const TypeEnsembleCardinal& AEns)
{
  return AEns.GetVal(AEns.Count() - 1);
}

} // namespace

TConteneurDispo::TConteneurDispo(Cardinal ANumabs, TCorrespondance* ACorrespondant)
  : TConteneur(ANumabs, ACorrespondant), FTypesDispo{u"Voeu", u"IndispoSouple", u"Indispo", u"Priorite1", u"Priorite2"}
{
  FDispo.resize(FTypesDispo.size());
}

Integer TConteneurDispo::IndiceTypeDispo(StringView ANom) const
{
  for (size_t i = 0; i < FTypesDispo.size(); ++i)
    if (FTypesDispo[i] == ANom)
      return static_cast<Integer>(i);
  return -1;
}

Cardinal TConteneurDispo::LectureEcritureXML(Boolean AMode, TNoeudXML ANode)
{
  const TypeDomaine annee = AnneeDispo();
  if (AMode)
  {
    for (std::vector<TypeRessourceDispo>& liste : FDispo)
      for (TypeRessourceDispo& dispo : liste)
      {
        TNoeudXML e = ANode.AjouterEnfant(dispo.GenreDisponibilite);
        e.EcrireAttribut(u"jour", EnsembleVersTexte(dispo.Jour));
        if (!dispo.JourEntier)
          e.EcrireAttribut(u"places", EnsembleVersTexte(dispo.Places));
        AttrDomaine(true, u"domaine", e, dispo.DomaineDisponibilite, annee, false);
      }
    return 0;
  }
  // The grid of the base description, when it gives one.
  Cardinal jours = 0;
  Cardinal places = 0;
  if (auto* info = dynamic_cast<TInfoBaseXMLORVO*>(FInfoBase))
  {
    jours = info->FJoursParSemaine;
    places = info->FPlacesParSequence * info->FSequencesParJour;
  }
  for (TNoeudXML e : ANode.Enfants())
  {
    const String nom = e.Nom();
    const Integer genre = IndiceTypeDispo(nom);
    if (genre < 0)
      continue;
    TypeRessourceDispo dispo;
    dispo.GenreDisponibilite = nom;
    dispo.Jour = TexteVersEnsemble(e.Attribut(u"jour"));
    String texte;
    dispo.JourEntier = !e.LireAttribut(u"places", texte);
    if (!dispo.JourEntier)
      dispo.Places = TexteVersEnsemble(texte);
    else
      // A whole day read back from a base lists its places: so must this one
      // for the two to compare equal.
      for (Cardinal place = 0; place < places; ++place)
        dispo.Places.Add(place);
    AttrDomaine(false, u"domaine", e, dispo.DomaineDisponibilite, annee, false);
    if (jours != 0 && dispo.Jour.Count() > 0 && DernierDispo(dispo.Jour) >= jours)
      throw EConvertError(
        Format(RS_DispoHorsGrille_S_S_D, {nom, u"jour", static_cast<Int64>(DernierDispo(dispo.Jour))}));
    if (places != 0 && dispo.Places.Count() > 0 && DernierDispo(dispo.Places) >= places)
      throw EConvertError(
        Format(RS_DispoHorsGrille_S_S_D, {nom, u"place", static_cast<Int64>(DernierDispo(dispo.Places))}));
    FDispo[genre].push_back(std::move(dispo));
  }
  return 0;
}

Boolean TConteneurDispo::CompareInfo(TConteneur* AConteneur)
{
  auto* autre = dynamic_cast<TConteneurDispo*>(AConteneur);
  if (!autre || !autre->InheritsFrom(ClassType()))
    return false;
  for (size_t genre = 0; genre < FDispo.size() && genre < autre->FDispo.size(); ++genre)
  {
    const std::vector<TypeRessourceDispo>& autres = autre->FDispo[genre];
    for (const TypeRessourceDispo& propre : FDispo[genre])
    {
      const Boolean trouve = std::any_of(autres.begin(), autres.end(), [&](const TypeRessourceDispo& d) {
        return d.GenreDisponibilite == propre.GenreDisponibilite && d.Jour == propre.Jour && d.Places == propre.Places;
      });
      if (!autres.empty() && !trouve)
        FCorrespondant->AjouterErreur(FPGenre, FNum, u"Disponibilitée manquante");
    }
  }
  return true;
}

void TConteneurDispo::AjouterDisposBase(TAccesBaseCorrespondance*, const TCardinalDynArray& AListe)
{
  if (AListe.empty() || FPlacesJour == 0 || FJourSemaine == 0)
    return;
  std::vector<TypeDomaine> domaines;
  std::vector<std::vector<Boolean>> grilles;
  Cardinal genre = 0;
  for (Cardinal numero : AListe)
  {
    const TypeDispoLue lue = LireDispoBase(numero);
    genre = lue.Genre;
    size_t d = 0;
    while (d < domaines.size() && !MemesSemainesDispo(domaines[d], lue.Domaine))
      ++d;
    if (d == domaines.size())
    {
      domaines.push_back(lue.Domaine * AnneeDispo());
      grilles.emplace_back(static_cast<size_t>(FJourSemaine) * FPlacesJour, false);
    }
    for (Cardinal p = lue.PlaceDebut; p <= lue.PlaceFin && p < grilles[d].size(); ++p)
      grilles[d][p] = true;
  }
  if (genre >= FDispo.size())
    return;
  std::vector<TypeRessourceDispo>& liste = FDispo[genre];
  for (size_t d = 0; d < domaines.size(); ++d)
    for (Cardinal jour = 0; jour < FJourSemaine; ++jour)
    {
      TypeRessourceDispo dispo;
      for (Cardinal place = 0; place < FPlacesJour; ++place)
        if (grilles[d][jour * FPlacesJour + place])
          dispo.Places.Add(place);
      if (dispo.Places.Count() == 0)
        continue;
      dispo.Jour.Add(jour);
      dispo.DomaineDisponibilite = domaines[d];
      dispo.GenreDisponibilite = FTypesDispo[genre];
      dispo.JourEntier = dispo.Places.Count() == static_cast<Integer>(FPlacesJour);
      auto pareil = std::find_if(liste.begin(), liste.end(), [&](const TypeRessourceDispo& r) {
        return MemesSemainesDispo(r.DomaineDisponibilite, dispo.DomaineDisponibilite) && r.Places == dispo.Places;
      });
      if (pareil != liste.end())
        pareil->Jour.Add(jour);
      else
        liste.push_back(std::move(dispo));
    }
}

void TConteneurDispo::EcrireDisposBase(TAccesBaseCorrespondance* AIBase, Cardinal AGenre, Cardinal AArticle)
{
  if (AGenre >= FDispo.size() || FPlacesJour == 0 || FJourSemaine == 0)
    return;
  const size_t taille = static_cast<size_t>(FJourSemaine) * FPlacesJour;
  std::vector<TypeDomaine> domaines;
  std::vector<std::vector<Boolean>> grilles;
  for (const TypeRessourceDispo& dispo : FDispo[AGenre])
  {
    size_t d = 0;
    while (d < domaines.size() && !MemesSemainesDispo(domaines[d], dispo.DomaineDisponibilite))
      ++d;
    if (d == domaines.size())
    {
      domaines.push_back(dispo.DomaineDisponibilite);
      grilles.emplace_back(taille, false);
    }
    for (Cardinal jour : dispo.Jour)
    {
      if (jour >= FJourSemaine)
        continue;
      for (Cardinal place = 0; place < FPlacesJour; ++place)
        if (dispo.JourEntier || dispo.Places.Contains(place))
          grilles[d][jour * FPlacesJour + place] = true;
    }
  }
  for (size_t d = 0; d < grilles.size(); ++d)
  {
    size_t p = 0;
    while (p < taille)
    {
      if (!grilles[d][p])
      {
        ++p;
        continue;
      }
      const size_t debut = p;
      while (p < taille && grilles[d][p])
        ++p;
      const Cardinal cree = CreerDispoBase(AIBase, AArticle, AGenre, static_cast<Cardinal>(debut),
                                           static_cast<Cardinal>(p - 1), domaines[d]);
      if (cree != 0)
        FRscCree.Add(cree);
    }
  }
}

void TConteneurDispoORVO::SetGenre(StringView AGenre)
{
  FPGenre = AGenre;
  if (AGenre == u"Cours")
    FGenre = GA_Cours;
  else if (AGenre == u"Professeur")
    FGenre = GA_Professeur;
  else if (AGenre == u"Classe")
    FGenre = GA_Classe;
  else if (AGenre == u"Salle" || AGenre == u"GroupeSalle")
    FGenre = GA_Salle;
}

void TConteneurDispoORVO::LectureBase(TAccesBaseCorrespondance* AIBase, Cardinal ANumero)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  FPNum = ANumero;
  FPlacesJour = base.ParametresGrille->PlacesParSequence() * base.ParametresGrille->SequencesParJour();
  FJourSemaine = base.ParametresGrille->JoursParSemaine();
  FBaseLue = &base;
  // Wishes and the two unavailabilities; priorities are not described.
  for (TypeGenreDisponibilite genre : {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure})
    AjouterDisposBase(AIBase,
                      base.Disponibilite->DisponibilitesDeLArticleDuGenre(ANumero, FGenre, genre, AnneeDispo()));
}

Cardinal TConteneurDispoORVO::EcritureBase(TAccesBaseCorrespondance* AIBase, Cardinal AResult, StringView)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  FPlacesJour = base.ParametresGrille->PlacesParSequence() * base.ParametresGrille->SequencesParJour();
  FJourSemaine = base.ParametresGrille->JoursParSemaine();
  for (Cardinal genre = 0; genre < FDispo.size(); ++genre)
    EcrireDisposBase(AIBase, genre, AResult);
  return 0;
}

void TConteneurDispoORVO::SupprimerBase(TAccesBaseCorrespondance* AIBase)
{
  TBaseXi* base = &BaseFenDeAcces(AIBase);
  const TCardinalDynArray crees = FRscCree.GetItems();
  for (Cardinal numero : crees)
    if (OperationParService<IServiceDisponibilite>(base, [&](IServiceDisponibilite& s) { s.Supprimer(numero); }))
      FRscCree.Remove(numero);
}

TypeDispoLue TConteneurDispoORVO::LireDispoBase(Cardinal ANumero)
{
  TypeDispoLue lue;
  TypeDisponibilite dispo;
  if (!FBaseLue || !FBaseLue->Disponibilite->ChercherArticle(ANumero, dispo))
    return lue;
  const Cardinal genre = static_cast<Cardinal>(dispo.GenreDisponibilite);
  lue.Genre = genre <= 4 ? genre : 0;
  lue.PlaceDebut = dispo.PlaceDebut;
  lue.PlaceFin = dispo.PlaceFin;
  lue.Domaine = dispo.DomaineDisponibilite;
  return lue;
}

Cardinal TConteneurDispoORVO::CreerDispoBase(TAccesBaseCorrespondance* AIBase, Cardinal AArticle, Cardinal AGenre,
                                             Cardinal APlaceDebut, Cardinal APlaceFin, const TypeDomaine& ADomaine)
{
  const auto genre = static_cast<TypeGenreDisponibilite>(AGenre <= 4 ? AGenre : 0);
  const TypeDomaineHebdomadaire semaines = ADomaine;
  const Cardinal cree = CreationParService<IServiceDisponibilite>(
    &BaseFenDeAcces(AIBase), [&](IServiceDisponibilite& s, Cardinal& n) {
      s.Creer(FGenre, AArticle, genre, APlaceDebut, APlaceFin, semaines, n);
    });
  // A refused availability would leave the base short of what the document
  // says: the whole document is refused instead.
  if (cree == 0)
    throw EConteneurBase(Format(RS_DispoRefusee_S_D_D, {FPGenre, APlaceDebut, APlaceFin}), FPGenre, FNum);
  return cree;
}

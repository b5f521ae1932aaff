#include "datamodel/resources/Service.h"

#include <algorithm>

namespace {
TCardinalDynArray EnEnsemble(TCardinalDynArray ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  ANumeros.erase(std::remove(ANumeros.begin(), ANumeros.end(), 0u), ANumeros.end());
  return ANumeros;
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeService*)
{
  using S = TypeService;
  static const TDescriptionRecord d{
    "TypeService",
    {Champ(u"Ident", &S::Ident),
     Champ(u"GenreService", &S::GenreService),
     Champ(u"AfficherSurMatiere", &S::AfficherSurMatiere),
     Champ(u"AfficherSousMatiere", &S::AfficherSousMatiere),
     Champ(u"AfficherMoyenneSousMatiere", &S::AfficherMoyenneSousMatiere),
     Champ(u"AfficherProfResponsable", &S::AfficherProfResponsable),
     Champ(u"AfficherProfSousMatiere", &S::AfficherProfSousMatiere),
     Champ(u"AfficherToutProfSurLigneResponsable", &S::AfficherToutProfSurLigneResponsable),
     Champ(u"AfficherMatiereProfSurMemeLigne", &S::AfficherMatiereProfSurMemeLigne),
     Champ(u"AfficherMatiereSousService", &S::AfficherMatiereSousService),
     Champ(u"AvecMoyenneMatiere", &S::AvecMoyenneMatiere),
     Champ(u"AfficherMoyenneRegroupement", &S::AfficherMoyenneRegroupement),
     Champ(u"AppreciationParSousService", &S::AppreciationParSousService),
     Champ(u"Facultatif", &S::Facultatif),
     Champ(u"Visible", &S::Visible),
     Champ(u"EstPersonnalise", &S::EstPersonnalise),
     Champ(u"IdentServicePere", &S::IdentServicePere),
     Champ(u"IdentServiceRattachement", &S::IdentServiceRattachement),
     Champ(u"NumeroSurMatiere", &S::NumeroSurMatiere),
     Champ(u"NumeroMatiere", &S::NumeroMatiere),
     Champ(u"NumeroProfesseur", &S::NumeroProfesseur),
     Champ(u"NumeroClasse", &S::NumeroClasse),
     Champ(u"NumeroGroupe", &S::NumeroGroupe),
     Champ(u"OrdreRegroupement", &S::OrdreRegroupement),
     Champ(u"OrdreDansRegroupement", &S::OrdreDansRegroupement),
     Champ(u"OrdreDansReleve", &S::OrdreDansReleve),
     Champ(u"VolumeHoraire", &S::VolumeHoraire),
     Champ(u"EstEnCoEnseignement", &S::EstEnCoEnseignement),
     Champ(u"EstIssuDeCoEnseignement", &S::EstIssuDeCoEnseignement),
     Champ(u"VisibleDansReleve", &S::VisibleDansReleve)}};
  return d;
}

TXiService_Base::TXiService_Base(TFonctionOptionsServiceParDefaut AOptions, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                 TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                                 TXiSurMatiere* ASurMatieres)
  : FOptions(std::move(AOptions)), FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres),
    FProfesseurs(AProfesseurs), FSousMatieres(ASousMatieres), FSurMatieres(ASurMatieres)
{
  DeclarerTableDeMemeType<TXiService>(FOptions, AClasses, AGroupes, AMatieres, AProfesseurs, ASousMatieres,
                                      ASurMatieres);
  IndexRattachement = DeclarerIndex(false,
                                    {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
  IndexCle = DeclarerIndex(true,
                           {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  IndexGroupeClasse = DeclarerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
  IndexClasseGroupe = DeclarerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
  IndexPereGenre = DeclarerIndex(false, {u"IdentServicePere", u"GenreService"});
  IndexSurMatiere = DeclarerIndex(false, {u"NumeroSurMatiere"});
  Reference(u"NumeroClasse", FClasses, true);
  Reference(u"NumeroGroupe", FGroupes, true);
  Reference(u"NumeroProfesseur", FProfesseurs, false);
  ReferenceParIdent(u"IdentServicePere", this, true);
  ReferenceParIdent(u"IdentServiceRattachement", this, true);
  Reference(u"NumeroSurMatiere", FSurMatieres, true);
  ReferenceParGenre(DecrireEnumeration(static_cast<const TypeGenreService*>(nullptr)).Info, u"GenreService",
                    u"NumeroMatiere", false);
}

void TXiService::DefautContenu(TypeService& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.GenreService = GS_Matiere;
  AContenu.AfficherProfResponsable = true;
  AContenu.Visible = true;
  AContenu.VisibleDansReleve = true;
  AContenu.EstPersonnalise = false;
  AContenu.EstIssuDeCoEnseignement = false;
  AContenu.OrdreDansReleve = cOrdreDansReleveAucun;
  AContenu.NumeroSurMatiere = 0;
  const TypeOptionsServiceParDefaut o = FOptions ? FOptions() : TypeOptionsServiceParDefaut{};
  AContenu.AfficherSousMatiere = o.AfficherSousMatiere;
  AContenu.AfficherMoyenneSousMatiere = o.AfficherMoyenneSousMatiere;
  AContenu.AvecMoyenneMatiere = o.AvecMoyenneMatiere;
  AContenu.AppreciationParSousService = o.AppreciationParSousService;
  AContenu.AfficherToutProfSurLigneResponsable = o.AfficherToutProfSurLigneResponsable;
  AContenu.AfficherProfSousMatiere = o.AfficherProfSousMatiere;
  AContenu.AfficherMatiereSousService = o.AfficherMatiereSousService;
  AContenu.AfficherMatiereProfSurMemeLigne = o.AfficherMatiereProfSurMemeLigne;
}

TCardinalDynArray TXiService::Filtrer(const TCardinalDynArray& ANumeros,
                                      const std::function<Boolean(const TypeService&)>& AGarder) const
{
  TCardinalDynArray resultat;
  for (Cardinal numero : ANumeros)
    if (const TypeService* s = Contenu(numero); s && AGarder(*s))
      resultat.push_back(numero);
  return resultat;
}

Cardinal TXiService::NumeroDIdent(Cardinal AIdent)
{
  return AIdent != 0 ? NumeroDepuisIdent(AIdent) : 0;
}

// --- Lookups ---

Cardinal TXiService::ServiceDeCle(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                                  Cardinal AProfesseur)
{
  TypeService cle{};
  cle.GenreService = AGenre;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroClasse = AClasse;
  cle.NumeroGroupe = AGroupe;
  cle.NumeroProfesseur = AProfesseur;
  return ChercherNumero(IndexCle, cle, 0);
}

Boolean TXiService::SousServiceDeCle(Cardinal ASousMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                                     Cardinal& AService)
{
  AService = ServiceDeCle(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
  return AService != 0;
}

TCardinalDynArray TXiService::ServicesDuGenre(TypeGenreService AGenre)
{
  TypeService cle{};
  cle.GenreService = AGenre;
  return ChercherNumeros(IndexCle, cle, 1);
}

TCardinalDynArray TXiService::ServicesDeLaMatiere(Cardinal AMatiere, TypeGenreService AGenre)
{
  TypeService cle{};
  cle.GenreService = AGenre;
  cle.NumeroMatiere = AMatiere;
  return ChercherNumeros(IndexCle, cle, 2);
}

TCardinalDynArray TXiService::ServicesDuProfesseur(Cardinal AProfesseur)
{
  TypeService cle{};
  cle.NumeroProfesseur = AProfesseur;
  return ChercherNumeros(IndexProfesseur, cle, 1);
}

TCardinalDynArray TXiService::ServicesDuProfesseurPourMatiere(Cardinal AProfesseur, Cardinal AMatiere)
{
  return Filtrer(ServicesDuProfesseur(AProfesseur),
                 [AMatiere](const TypeService& AService) { return AService.NumeroMatiere == AMatiere; });
}

TCardinalDynArray TXiService::ServicesDeLaSurMatiere(Cardinal ASurMatiere)
{
  TypeService cle{};
  cle.NumeroSurMatiere = ASurMatiere;
  return ChercherNumeros(IndexSurMatiere, cle, 1);
}

TCardinalDynArray TXiService::ServicesDuGroupe(Cardinal AGroupe, Boolean AAvecClasses)
{
  TypeService cle{};
  cle.NumeroGroupe = AGroupe;
  return Filtrer(ChercherNumeros(IndexGroupeClasse, cle, 1),
                 [AAvecClasses](const TypeService& AService) { return AAvecClasses || AService.NumeroClasse == 0; });
}

TCardinalDynArray TXiService::ServicesDeLaClasse(Cardinal AClasse, Boolean AAvecGroupes)
{
  TypeService cle{};
  cle.NumeroClasse = AClasse;
  return Filtrer(ChercherNumeros(IndexClasseGroupe, cle, 1),
                 [AAvecGroupes](const TypeService& AService) { return AAvecGroupes || AService.NumeroGroupe == 0; });
}

TCardinalDynArray TXiService::ServicesMatiereDeLaClasse(Cardinal AClasse, Boolean AAvecGroupes)
{
  return Filtrer(ServicesDeLaClasse(AClasse, AAvecGroupes),
                 [](const TypeService& AService) { return EstServiceMatiere(AService); });
}

TCardinalDynArray TXiService::ServicesDuGroupeDansLaClasse(Cardinal AGroupe, Cardinal AClasse, Boolean ATous)
{
  TypeService cle{};
  cle.NumeroGroupe = AGroupe;
  cle.NumeroClasse = AClasse;
  return Filtrer(ChercherNumeros(IndexGroupeClasse, cle, 2),
                 [ATous](const TypeService& AService) { return ATous || EstServiceMatiere(AService); });
}

TCardinalDynArray TXiService::MatieresDuGroupe(Cardinal AGroupe)
{
  TCardinalDynArray matieres;
  for (Cardinal numero : ServicesDuGroupe(AGroupe, true))
    matieres.push_back(MatiereDuService(numero));
  return EnEnsemble(std::move(matieres));
}

// --- One service ---

Boolean TXiService::RessourceDuService(Cardinal ANumero, TypeGenreRessource& AGenre, Cardinal& ARessource) const
{
  AGenre = TypeGenreRessource::Classe;
  ARessource = 0;
  if (const TypeService* s = Contenu(ANumero))
  {
    if (s->NumeroGroupe != 0)
    {
      AGenre = TypeGenreRessource::Groupe;
      ARessource = s->NumeroGroupe;
    }
    else
      ARessource = s->NumeroClasse;
  }
  return ARessource != 0;
}

Cardinal TXiService::RessourceDuServiceDeGenre(Cardinal ANumero, TypeGenreRessource AGenre) const
{
  switch (AGenre)
  {
  case TypeGenreRessource::Groupe:
    return GroupeDuService(ANumero);
  case TypeGenreRessource::Classe:
    return ClasseDuService(ANumero);
  default:
    return 0;
  }
}

Boolean TXiService::EstServiceMatiere(Cardinal ANumero) const
{
  const TypeService* s = Contenu(ANumero);
  return s && EstServiceMatiere(*s);
}

Boolean TXiService::EstServiceDeGroupeDansClasse(Cardinal ANumero) const
{
  const TypeService* s = Contenu(ANumero);
  return s && s->NumeroClasse != 0 && s->NumeroGroupe != 0;
}

Boolean TXiService::EstServiceSansClasse(Cardinal ANumero) const
{
  const TypeService* s = Contenu(ANumero);
  return s && s->NumeroClasse == 0;
}

Cardinal TXiService::MatiereDuService(const TypeService& AService) const
{
  if (EstServiceMatiere(AService))
    return AService.NumeroMatiere;
  return FSousMatieres ? FSousMatieres->MatiereMere(AService.NumeroMatiere) : 0;
}

Cardinal TXiService::MatiereDuService(Cardinal ANumero) const
{
  const TypeService* s = Contenu(ANumero);
  return s ? MatiereDuService(*s) : 0;
}

Cardinal TXiService::MetaMatiereDuService(Cardinal ANumero) const
{
  return FMatieres ? FMatieres->MetaMatiereDeLaMatiere(MatiereDuService(ANumero)) : 0;
}

Boolean TXiService::EstServiceDeLVE(Cardinal ANumero) const
{
  return FMatieres && FMatieres->EstMatiereLVE(MatiereDuService(ANumero));
}

// --- Hierarchy ---

Cardinal TXiService::ServicePere(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return 0;
  return s->IdentServicePere == s->Ident ? ANumero : NumeroDIdent(s->IdentServicePere);
}

Boolean TXiService::LireServicePere(Cardinal ANumero, TypeService& APere)
{
  const Cardinal pere = ServicePere(ANumero);
  return pere != 0 && ChercherArticle(pere, APere);
}

Cardinal TXiService::ServiceAncetre(Cardinal ANumero)
{
  const Cardinal pere = ServicePere(ANumero);
  if (pere == 0)
    return 0;
  const Cardinal grandPere = ServicePere(pere);
  return grandPere == pere ? pere : grandPere;
}

Cardinal TXiService::ServiceDeRattachement(Cardinal ANumero)
{
  return NumeroDIdent(ValeurChamp(ANumero, &TypeService::IdentServiceRattachement));
}

TCardinalDynArray TXiService::ServicesRattaches(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return {};
  TypeService cle{};
  cle.IdentServiceRattachement = s->Ident;
  return Filtrer(ChercherNumeros(IndexRattachement, cle, 1),
                 [](const TypeService& AService) { return EstServiceMatiere(AService); });
}

Boolean TXiService::EstEnCoEnseignementEffectif(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return false;
  if (EstServiceMatiere(*s))
    return s->EstEnCoEnseignement;
  return ValeurChamp(ServicePere(ANumero), &TypeService::EstEnCoEnseignement);
}

Boolean TXiService::EstProfesseurCoEnseignant(Cardinal ANumero, Cardinal AProfesseur)
{
  return AProfesseur != 0 && ProfesseurDuService(ANumero) == AProfesseur && EstEnCoEnseignementEffectif(ANumero);
}

Cardinal TXiService::ServiceDeLaClasse(Cardinal ANumero, Cardinal AClasse)
{
  const TypeService* s = Contenu(ANumero);
  return s ? ServiceDeCle(GS_Matiere, s->NumeroMatiere, AClasse, s->NumeroGroupe, s->NumeroProfesseur) : 0;
}

Cardinal TXiService::ServiceDeGroupeSansClasse(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s || s->NumeroClasse == 0 || s->NumeroGroupe == 0)
    return 0;
  return ServiceDeCle(s->GenreService, s->NumeroMatiere, 0, s->NumeroGroupe, s->NumeroProfesseur);
}

TCardinalDynArray TXiService::SousServices(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return {};
  TypeService cle{};
  cle.IdentServicePere = s->Ident;
  cle.GenreService = s->GenreService;
  TCardinalDynArray resultat = ChercherNumeros(IndexPereGenre, cle, 2);
  resultat.erase(std::remove(resultat.begin(), resultat.end(), ANumero), resultat.end());
  return resultat;
}

TCardinalDynArray TXiService::SousServicesDuService(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return {};
  TCardinalDynArray resultat;
  if (s->NumeroClasse != 0 && s->NumeroGroupe != 0)
  {
    const Cardinal classe = s->NumeroClasse;
    const Cardinal groupe = ServiceDeGroupeSansClasse(ANumero);
    if (groupe != 0)
      for (Cardinal sousService : SousServicesDuService(groupe))
        for (Cardinal fils : SousServices(sousService))
          if (ClasseDuService(fils) == classe)
            resultat.push_back(fils);
  }
  else
  {
    TypeService cle{};
    cle.IdentServicePere = s->Ident;
    cle.GenreService = GS_SousMatiere;
    resultat = ChercherNumeros(IndexPereGenre, cle, 2);
    // A root sub-service is its own parent, not its own sub-service.
    resultat.erase(std::remove(resultat.begin(), resultat.end(), ANumero), resultat.end());
  }
  return EnEnsemble(std::move(resultat));
}

TCardinalDynArray TXiService::SousServicesDuProfesseur(Cardinal ANumero, Cardinal AProfesseur)
{
  return Filtrer(SousServicesDuService(ANumero),
                 [AProfesseur](const TypeService& AService) { return AService.NumeroProfesseur == AProfesseur; });
}

TCardinalDynArray TXiService::ServicesDependants(Cardinal ANumero)
{
  TCardinalDynArray resultat = SousServicesDuService(ANumero);
  const TCardinalDynArray fils = SousServices(ANumero);
  resultat.insert(resultat.end(), fils.begin(), fils.end());
  return resultat;
}

TCardinalDynArray TXiService::ProfesseursCoEnseignants(Cardinal ANumero, Boolean AAvecProprProfesseur)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return {};
  TCardinalDynArray profs;
  if (!EstServiceMatiere(*s))
    profs.push_back(s->NumeroProfesseur);
  else
  {
    const Cardinal proprProfesseur = s->NumeroProfesseur;
    const Boolean coEnseigne = s->EstEnCoEnseignement;
    if (AAvecProprProfesseur)
      profs.push_back(proprProfesseur);
    if (coEnseigne)
      for (Cardinal sousService : SousServicesDuService(ANumero))
      {
        const Cardinal prof = ProfesseurDuService(sousService);
        if (AAvecProprProfesseur || prof != proprProfesseur)
          profs.push_back(prof);
      }
  }
  return EnEnsemble(std::move(profs));
}

TCardinalDynArray TXiService::ProfesseursDuService(Cardinal ANumero)
{
  const TypeService* s = Contenu(ANumero);
  if (!s)
    return {};
  TCardinalDynArray profs{s->NumeroProfesseur};
  auto ajouter = [&profs](const TCardinalDynArray& AAutres) {
    profs.insert(profs.end(), AAutres.begin(), AAutres.end());
  };
  if (EstServiceMatiere(*s))
  {
    if (s->EstEnCoEnseignement)
      ajouter(ProfesseursCoEnseignants(ANumero, true));
  }
  else
  {
    const Cardinal ancetre = ServiceAncetre(ANumero);
    profs.push_back(ProfesseurDuService(ancetre));
    if (ValeurChamp(ancetre, &TypeService::EstEnCoEnseignement))
      ajouter(ProfesseursCoEnseignants(ancetre, true));
  }
  return EnEnsemble(std::move(profs));
}

Boolean TXiService::RegroupementDuService(Cardinal ANumero, Cardinal& AOrdreRegroupement, Cardinal& ASurMatiere,
                                          Cardinal& AOrdreDansRegroupement)
{
  AOrdreRegroupement = 0;
  ASurMatiere = 0;
  AOrdreDansRegroupement = 0;
  TypeService s{};
  if (!ChercherArticle(ANumero, s) || s.NumeroClasse == 0)
    return false;
  auto lire = [&](const TypeService& ASource) {
    AOrdreRegroupement = ASource.OrdreRegroupement;
    ASurMatiere = ASource.NumeroSurMatiere;
    AOrdreDansRegroupement = ASource.OrdreDansRegroupement;
  };
  if (EstServiceMatiere(s))
  {
    lire(s);
    return true;
  }
  TypeService pere{};
  if (LireServicePere(ANumero, pere) && EstServiceMatiere(pere) && pere.NumeroClasse != 0)
    lire(pere);
  else if (const TypeService* source = Contenu(ServiceDeLaClasse(ServiceAncetre(ANumero), s.NumeroClasse)))
    lire(*source);
  return true;
}

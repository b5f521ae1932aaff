#include "selftest/correspondence/ConteneursLiens.h"

#include "datamodel/schoolbase/BaseXiFen.h"
#include "foundation/runtime/Format.h"
#include "selftest/correspondence/AttributsXML.h"
#include "selftest/correspondence/ConteneursCours.h"
#include "selftest/correspondence/ConversionsORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/interfaces/ServicesCours.h"

#include <algorithm>
#include <map>

namespace {

constexpr TypeIncompatibiliteMatiereClasse cCliquesLiens[] = {MemeDemiJournee, MemeJournee, DeuxJours};
constexpr TypeIncompatibiliteMatiereClasse cCouplesLiens[] = {SuccessionInterdite, MaxHDemiJournee, MaxHJournee};

// Bron-Kerbosch with a pivot, over small graphs (the subjects of a class).
void CliquesDepuisLiens(const std::map<Cardinal, TypeEnsembleCardinal>& AVoisins, TypeEnsembleCardinal R,
                        TypeEnsembleCardinal P, TypeEnsembleCardinal X,
                        const std::function<void(const TIntegerDynArray&)>& ARappel)
{
  if (P.Count() == 0 && X.Count() == 0)
  {
    if (R.Count() >= 2)
    {
      TIntegerDynArray clique;
      for (Cardinal v : R)
        clique.push_back(static_cast<Integer>(v));
      ARappel(clique);
    }
    return;
  }
  // The pivot with the most neighbours in P leaves the fewest branches.
  Cardinal pivot = 0;
  Integer meilleur = -1;
  for (const TypeEnsembleCardinal* ens : {&P, &X})
    for (Cardinal u : *ens)
    {
      const Integer n = (AVoisins.at(u) * P).Count();
      if (n > meilleur)
      {
        meilleur = n;
        pivot = u;
      }
    }
  const TypeEnsembleCardinal candidats = P - AVoisins.at(pivot);
  for (Cardinal v : candidats)
  {
    const TypeEnsembleCardinal& voisins = AVoisins.at(v);
    TypeEnsembleCardinal avecV = R;
    avecV.Add(v);
    CliquesDepuisLiens(AVoisins, avecV, P * voisins, X * voisins, ARappel);
    P.Remove(v);
    X.Add(v);
  }
}

// The article of an abstract class, 0 staying 0.
Cardinal ClasseEcriteLiens(TCorrespondance* AInfo, Cardinal AClasse)
{
  return AClasse == 0 ? 0 : AInfo->NumeroEcritDansBaseRessource(u"Classe", AClasse, 0);
}

Cardinal MatiereEcriteLiens(TCorrespondance* AInfo, Cardinal AMatiere)
{
  return AInfo->NumeroEcritDansBaseRessource(u"Matiere", AMatiere, 0);
}

// The subject-constraint service, called directly: a refusal fails the
// description with its reason, naming the class concerned.
template <class F>
void AppelContraintesLiens(TAccesBaseCorrespondance* AIBase, Cardinal AClasse, F AAppel)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  const StringView type = AClasse != 0 ? u"Classe" : u"Matiere";
  try
  {
    Intf<IServiceContrainteMatiereClasse> service;
    base.GetService(service);
    if (!service)
      throw EArgumentException(String(RS_CoursServiceAbsent));
    AAppel(*service.Get());
  }
  catch (const EConteneurBase&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    throw EConteneurBase(Format(RS_LienContrainteRefusee_S, {e.Message()}), String(type), AClasse);
  }
}

// An id of the document as an abstract number; refused when the document
// holds no such container (0 stays 0).
Cardinal NumeroXMLLiens(TCorrespondance* AInfo, StringView AType, Cardinal ANumero)
{
  if (ANumero == 0)
    return 0;
  const Cardinal n = AInfo->NumeroEquivalentXMLRessource(AType, ANumero);
  if (n == 0)
    throw EConvertError(Format(RS_CorrReferenceInconnue_S_D, {AType, ANumero}));
  return n;
}

TypeEnsembleCardinal EnsembleXMLLiens(TCorrespondance* AInfo, StringView AType, const TypeEnsembleCardinal& AEns)
{
  TypeEnsembleCardinal resultat;
  for (Cardinal e : AEns)
    resultat.Add(NumeroXMLLiens(AInfo, AType, e));
  return resultat;
}

Cardinal EntierRequisLiens(TNoeudXML ANoeud, StringView ANom)
{
  if (!ANoeud.AAttribut(ANom))
    throw EConvertError(Format(RS_LienAttributRequis_S_S, {ANoeud.Nom(), ANom}));
  Cardinal valeur = 0;
  AttrEntier(false, ANom, ANoeud, valeur, 0, false);
  return valeur;
}

TypeEnsembleCardinal TraduireComparaisonLiens(TCorrespondance* AInfo, StringView AType,
                                              const TypeEnsembleCardinal& AEns)
{
  TMappingCorrespondance map;
  AInfo->GetMap(AType, TypeAction::Comparaison, map);
  return TraduireEnsemble(map, AEns);
}

} // namespace

String IncompatibiliteVersTexte(TypeIncompatibiliteMatiereClasse AIncom)
{
  return NomValeurEnumeration(AIncom);
}

TypeIncompatibiliteMatiereClasse TexteVersIncompatibilite(StringView ATexte)
{
  const TStringDynArray& noms =
    DecrireEnumeration(static_cast<const TypeIncompatibiliteMatiereClasse*>(nullptr)).NomsValeurs;
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == ATexte)
      return static_cast<TypeIncompatibiliteMatiereClasse>(i);
  return Rien;
}

void EnumererCliquesMaximales(const std::vector<std::pair<Cardinal, Cardinal>>& AAretes,
                              const std::function<void(const TIntegerDynArray&)>& ARappel)
{
  std::map<Cardinal, TypeEnsembleCardinal> voisins;
  TypeEnsembleCardinal sommets;
  for (const auto& [a, b] : AAretes)
  {
    if (a == b)
      continue;
    voisins[a].Add(b);
    voisins[b].Add(a);
    sommets.Add(a);
    sommets.Add(b);
  }
  CliquesDepuisLiens(voisins, {}, sommets, {}, ARappel);
}

// Subject constraints.

void TContraintesMatieres::AjouterContrainte(TypeIncompatibiliteMatiereClasse AIncom, Cardinal AMat1, Cardinal AMat2,
                                             Cardinal AMaxHeures, Cardinal AClasse)
{
  if (AIncom == MemeDemiJournee || AIncom == MemeJournee || AIncom == DeuxJours || AIncom == SuccessionInterdite)
    AMaxHeures = 0;
  if (AMat1 == AMat2)
  {
    for (TypeContrainteMatiereEnsembleAbs& c : FContraintesClasse)
      if (c.Incompatibilite == AIncom && c.MaxHeures == AMaxHeures)
      {
        c.Matieres.Add(AMat1);
        return;
      }
    TypeContrainteMatiereEnsembleAbs c{AIncom, AMaxHeures, {}};
    c.Matieres.Add(AMat1);
    FContraintesClasse.push_back(std::move(c));
    return;
  }
  // A symmetric constraint is recorded once, the smaller subject first.
  if (AIncom != SuccessionInterdite && AMat2 < AMat1)
    return;
  for (TypeContrainteSuccessionMatiereMatiere& c : FContraintes2)
    if (c.Matiere1 == AMat1 && c.Matiere2 == AMat2 && c.Incompatibilite == AIncom && c.MaxHeures == AMaxHeures)
    {
      c.Classes.Add(AClasse);
      return;
    }
  TypeContrainteSuccessionMatiereMatiere c{AMat1, AMat2, {}, AIncom, AMaxHeures};
  c.Classes.Add(AClasse);
  FContraintes2.push_back(std::move(c));
}

Boolean TContraintesMatieres::AjouterClique(const TIntegerDynArray& AClique)
{
  if (AClique.size() < 2)
    return false;
  TypeEnsembleCardinal matieres;
  for (Integer m : AClique)
    matieres.Add(static_cast<Cardinal>(m));
  for (TypeContrainteEnsembleClassesMatieresAbs& c : FContraintes)
    if (c.Incompatibilite == FCurContrainte && c.Matieres == matieres)
    {
      c.Classes.Add(FCurClass);
      return false;
    }
  TypeContrainteEnsembleClassesMatieresAbs c{FCurContrainte, matieres, {}};
  c.Classes.Add(FCurClass);
  FContraintes.push_back(std::move(c));
  return false;
}

void TContraintesMatieres::InsererContrainteClasse(Cardinal AClasse)
{
  for (const TypeContrainteMatiereEnsembleAbs& propre : FContraintesClasse)
  {
    auto entree = std::find_if(FContraintes3.begin(), FContraintes3.end(),
                               [&](const TypeContrainteClasseMatiereEnsembleAbs& c) {
                                 return c.Incompatibilite == propre.Incompatibilite &&
                                        c.MaxHeures == propre.MaxHeures && c.Matieres == propre.Matieres;
                               });
    if (entree != FContraintes3.end())
      entree->Classes.Add(AClasse);
    else
    {
      TypeContrainteClasseMatiereEnsembleAbs c{0, propre.Incompatibilite, propre.MaxHeures, propre.Matieres, {}};
      c.Classes.Add(AClasse);
      FContraintes3.push_back(std::move(c));
    }
  }
  FContraintesClasse.clear();
}

void TContraintesMatieres::LireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  FContraintes.clear();
  FContraintes2.clear();
  FContraintes3.clear();
  FContraintesClasse.clear();
  TCardinalDynArray classes = AInfo->GetKeys(u"Classe");
  std::sort(classes.begin(), classes.end());
  // The constraints for no particular class come first.
  classes.insert(classes.begin(), 0);
  TXiContrainteMatiereClasse& table = *base.ContrainteMatiereClasse;
  for (Cardinal c : classes)
  {
    std::vector<TypeContrainteMatiereClasse> liste;
    for (Cardinal n : table.ContraintesDeLaClasse(c))
      if (const TypeContrainteMatiereClasse* contrainte = table.Contenu(n))
        if (contrainte->NumeroClasse == c && AInfo->HasKey(u"Matiere", contrainte->NumeroMatiere1) &&
            AInfo->HasKey(u"Matiere", contrainte->NumeroMatiere2))
          liste.push_back(*contrainte);
    FCurClass = c == 0 ? 0 : AInfo->NumeroEquivalentBaseRessource(u"Classe", c, 0);
    auto abstraite = [&](Cardinal AMatiere) { return AInfo->NumeroEquivalentBaseRessource(u"Matiere", AMatiere, 0); };
    for (TypeIncompatibiliteMatiereClasse k : cCliquesLiens)
    {
      FCurContrainte = k;
      std::vector<std::pair<Cardinal, Cardinal>> aretes;
      for (const TypeContrainteMatiereClasse& contrainte : liste)
      {
        if (contrainte.Incompatibilite != k)
          continue;
        const Cardinal m1 = abstraite(contrainte.NumeroMatiere1);
        const Cardinal m2 = abstraite(contrainte.NumeroMatiere2);
        if (contrainte.NumeroMatiere1 == contrainte.NumeroMatiere2)
          AjouterContrainte(k, m1, m2, 0, FCurClass);
        else
          aretes.emplace_back(m1, m2);
      }
      EnumererCliquesMaximales(aretes, [this](const TIntegerDynArray& AClique) { AjouterClique(AClique); });
    }
    for (TypeIncompatibiliteMatiereClasse k : cCouplesLiens)
    {
      FCurContrainte = k;
      for (const TypeContrainteMatiereClasse& contrainte : liste)
        if (contrainte.Incompatibilite == k)
          AjouterContrainte(k, abstraite(contrainte.NumeroMatiere1), abstraite(contrainte.NumeroMatiere2),
                            contrainte.MaxHeures, FCurClass);
    }
    InsererContrainteClasse(FCurClass);
  }
}

void TContraintesMatieres::EcrireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  auto creer = [&](Cardinal AClasseAbs, Cardinal AClasse, Cardinal AMat1, Cardinal AMat2,
                   TypeIncompatibiliteMatiereClasse AIncom, Cardinal AMax) {
    AppelContraintesLiens(AIBase, AClasseAbs, [&](IServiceContrainteMatiereClasse& s) {
      Cardinal n = 0;
      s.Creer(AClasse, AMat1, AMat2, AIncom, AMax, gsiAucune, true, false, n);
      FRelations.Add(n);
    });
  };
  auto initialiser = [&](Cardinal AMat1, Cardinal AMat2, TypeIncompatibiliteMatiereClasse AIncom) {
    AppelContraintesLiens(AIBase, 0, [&](IServiceContrainteMatiereClasse& s) { s.Initialiser(AMat1, AMat2, AIncom); });
  };

  for (const TypeContrainteClasseMatiereEnsembleAbs& entree : FContraintes3)
    for (Cardinal x : entree.Classes)
      for (Cardinal m : entree.Matieres)
      {
        const Cardinal s = MatiereEcriteLiens(AInfo, m);
        if (x == 0)
        {
          TypeIncompatibiliteMatiereClasse initiale = Rien;
          if (entree.Incompatibilite == MemeDemiJournee || entree.Incompatibilite == MaxHDemiJournee)
            initiale = MemeDemiJournee;
          else if (entree.Incompatibilite == MemeJournee || entree.Incompatibilite == MaxHJournee)
            initiale = MemeJournee;
          if (initiale != Rien)
          {
            initialiser(s, s, initiale);
            if (entree.MaxHeures != 0)
              for (Cardinal n : base.ContrainteMatiereClasse->ContraintesDeLaClasse(0))
                if (const TypeContrainteMatiereClasse* c = base.ContrainteMatiereClasse->Contenu(n))
                  if (c->Incompatibilite == initiale && c->NumeroClasse == 0 && c->NumeroMatiere1 == s &&
                      c->NumeroMatiere2 == s)
                    AppelContraintesLiens(AIBase, 0, [&](IServiceContrainteMatiereClasse& service) {
                      service.ModifierMaxHeures(n, entree.MaxHeures);
                    });
          }
        }
        creer(x, ClasseEcriteLiens(AInfo, x), s, s, entree.Incompatibilite, entree.MaxHeures);
      }

  for (const TypeContrainteEnsembleClassesMatieresAbs& entree : FContraintes)
    for (Cardinal x : entree.Classes)
      for (Cardinal p : entree.Matieres)
        for (Cardinal q : entree.Matieres)
        {
          if (!(p < q))
            continue;
          const Cardinal a = MatiereEcriteLiens(AInfo, p);
          const Cardinal b = MatiereEcriteLiens(AInfo, q);
          if (x != 0)
            creer(x, ClasseEcriteLiens(AInfo, x), a, b, entree.Incompatibilite, 0);
          else
            initialiser(a, b, entree.Incompatibilite);
        }

  for (const TypeContrainteSuccessionMatiereMatiere& entree : FContraintes2)
    for (Cardinal x : entree.Classes)
    {
      const Cardinal a = MatiereEcriteLiens(AInfo, entree.Matiere1);
      const Cardinal b = MatiereEcriteLiens(AInfo, entree.Matiere2);
      if (x != 0)
        creer(x, ClasseEcriteLiens(AInfo, x), a, b, entree.Incompatibilite, entree.MaxHeures);
      else
        initialiser(a, b, entree.Incompatibilite);
    }
}

void TContraintesMatieres::LireXML(TCorrespondance* AInfo, TNoeudXML ANode)
{
  FContraintes.clear();
  FContraintes2.clear();
  FContraintes3.clear();
  for (TNoeudXML e = ANode.PremierEnfant(); e; e = e.Suivant())
  {
    const TypeIncompatibiliteMatiereClasse genre = TexteVersIncompatibilite(e.Nom());
    if (genre == Rien)
      continue;
    String texte;
    const TypeEnsembleCardinal classes = EnsembleXMLLiens(AInfo, u"Classe", TexteVersEnsemble(e.Attribut(u"classes")));
    Cardinal maxHeures = 0;
    AttrEntier(false, u"maxheures", e, maxHeures, 0, false);
    if (e.AAttribut(u"matiere1"))
    {
      const Cardinal m1 = NumeroXMLLiens(AInfo, u"Matiere", EntierRequisLiens(e, u"matiere1"));
      const Cardinal m2 = NumeroXMLLiens(AInfo, u"Matiere", EntierRequisLiens(e, u"matiere2"));
      FContraintes2.push_back({m1, m2, classes, genre, maxHeures});
    }
    else if (e.LireAttribut(u"cliquematieres", texte))
      FContraintes.push_back({genre, EnsembleXMLLiens(AInfo, u"Matiere", TexteVersEnsemble(texte)), classes});
    else if (e.LireAttribut(u"listematieres", texte))
      FContraintes3.push_back(
        {0, genre, maxHeures, EnsembleXMLLiens(AInfo, u"Matiere", TexteVersEnsemble(texte)), classes});
  }
}

void TContraintesMatieres::EcrireXML(TCorrespondance* AInfo, TNoeudXML ANode, Boolean)
{
  for (const TypeContrainteEnsembleClassesMatieresAbs& c : FContraintes)
  {
    const TypeEnsembleCardinal matieres = AInfo->GetSubEns(u"Matiere", c.Matieres);
    const TypeEnsembleCardinal classes = AInfo->GetSubEns(u"Classe", c.Classes);
    if (matieres.Count() == 0 || classes.Count() == 0)
      continue;
    TNoeudXML e = ANode.AjouterEnfant(IncompatibiliteVersTexte(c.Incompatibilite));
    e.EcrireAttribut(u"cliquematieres", EnsembleVersTexte(matieres));
    e.EcrireAttribut(u"classes", EnsembleVersTexte(classes));
  }
  for (TypeContrainteSuccessionMatiereMatiere c : FContraintes2)
  {
    const TypeEnsembleCardinal classes = AInfo->GetSubEns(u"Classe", c.Classes);
    if (!AInfo->IsSelected(u"Matiere", c.Matiere1) || !AInfo->IsSelected(u"Matiere", c.Matiere2) ||
        classes.Count() == 0)
      continue;
    TNoeudXML e = ANode.AjouterEnfant(IncompatibiliteVersTexte(c.Incompatibilite));
    e.EcrireAttribut(u"classes", EnsembleVersTexte(classes));
    AttrEntier(true, u"matiere1", e, c.Matiere1, 0, true);
    AttrEntier(true, u"matiere2", e, c.Matiere2, 0, true);
    AttrEntier(true, u"maxheures", e, c.MaxHeures, 0, false);
  }
  for (TypeContrainteClasseMatiereEnsembleAbs c : FContraintes3)
  {
    const TypeEnsembleCardinal matieres = AInfo->GetSubEns(u"Matiere", c.Matieres);
    const TypeEnsembleCardinal classes = AInfo->GetSubEns(u"Classe", c.Classes);
    if (matieres.Count() == 0 || classes.Count() == 0)
      continue;
    TNoeudXML e = ANode.AjouterEnfant(IncompatibiliteVersTexte(c.Incompatibilite));
    e.EcrireAttribut(u"listematieres", EnsembleVersTexte(matieres));
    e.EcrireAttribut(u"classes", EnsembleVersTexte(classes));
    AttrEntier(true, u"maxheures", e, c.MaxHeures, 0, false);
  }
}

void TContraintesMatieres::SupprimerInfo(TCorrespondance*, TAccesBaseCorrespondance* AIBase)
{
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(AIBase);
  if (!acces || !acces->Base())
    return;
  for (Cardinal n : TypeEnsembleCardinal(FRelations))
  {
    try
    {
      AppelContraintesLiens(AIBase, 0, [&](IServiceContrainteMatiereClasse& s) { s.Supprimer(n, true); });
      FRelations.Remove(n);
    }
    catch (const EConteneurBase&)
    {
      // Kept: FRelations still names it.
    }
  }
}

Boolean TContraintesMatieres::Comparer(TCorrespondance* AInfo, TLienRessource* ALien)
{
  auto* autre = dynamic_cast<TContraintesMatieres*>(ALien);
  if (!autre)
    return false;
  if ((FContraintes.empty() && !autre->FContraintes.empty()) ||
      (FContraintes2.empty() && !autre->FContraintes2.empty()) ||
      (FContraintes3.empty() && !autre->FContraintes3.empty()))
    return false;
  for (const TypeContrainteEnsembleClassesMatieresAbs& a : autre->FContraintes)
  {
    const TypeEnsembleCardinal classes = TraduireComparaisonLiens(AInfo, u"Classe", a.Classes);
    const TypeEnsembleCardinal matieres = TraduireComparaisonLiens(AInfo, u"Matiere", a.Matieres);
    if (std::none_of(FContraintes.begin(), FContraintes.end(), [&](const TypeContrainteEnsembleClassesMatieresAbs& c) {
          return c.Incompatibilite == a.Incompatibilite && c.Classes == classes && c.Matieres == matieres;
        }))
      return false;
  }
  for (const TypeContrainteSuccessionMatiereMatiere& a : autre->FContraintes2)
  {
    const Cardinal m1 = AInfo->NumeroEquivalentComparaisonRessource(u"Matiere", a.Matiere1);
    const Cardinal m2 = AInfo->NumeroEquivalentComparaisonRessource(u"Matiere", a.Matiere2);
    const TypeEnsembleCardinal classes = TraduireComparaisonLiens(AInfo, u"Classe", a.Classes);
    if (std::none_of(FContraintes2.begin(), FContraintes2.end(), [&](const TypeContrainteSuccessionMatiereMatiere& c) {
          return c.Matiere1 == m1 && c.Matiere2 == m2 && c.Classes == classes;
        }))
      return false;
  }
  for (const TypeContrainteClasseMatiereEnsembleAbs& a : autre->FContraintes3)
  {
    const TypeEnsembleCardinal classes = TraduireComparaisonLiens(AInfo, u"Classe", a.Classes);
    const TypeEnsembleCardinal matieres = TraduireComparaisonLiens(AInfo, u"Matiere", a.Matieres);
    if (std::none_of(FContraintes3.begin(), FContraintes3.end(), [&](const TypeContrainteClasseMatiereEnsembleAbs& c) {
          return c.Incompatibilite == a.Incompatibilite && c.MaxHeures == a.MaxHeures && c.Classes == classes &&
                 c.Matieres == matieres;
        }))
      return false;
  }
  return true;
}

// Placements.

void TContraitesPlacements::LireBase(TCorrespondance* AInfo, TAccesBaseCorrespondance* AIBase)
{
  TBaseXiFen& base = BaseFenDeAcces(AIBase);
  FPlacements.clear();
  const Cardinal n = static_cast<Cardinal>(base.ParametresGrille->PlacesParSequence() *
                                           base.ParametresGrille->SequencesParJour());
  if (n == 0)
    return;
  TCardinalDynArray cours = AInfo->GetKeys(u"Cours");
  std::sort(cours.begin(), cours.end());
  for (Cardinal c : cours)
  {
    TypeCours contenu;
    if (!base.Cours->ChercherArticle(c, contenu) || contenu.Parente == TypeParenteCours::CoursFils ||
        (contenu.Etat != TypeEtatCours::Pose && contenu.Etat != TypeEtatCours::Impose))
      continue;
    const Cardinal r = base.Cours->PlaceEffective(contenu);
    FPlacements.push_back({r % n, static_cast<Integer>(r / n), AInfo->NumeroEquivalentBaseRessource(u"Cours", c, 0),
                           contenu.DomaineCours, contenu.Periode, contenu.Etat == TypeEtatCours::Impose});
  }
}

void TContraitesPlacements::EcrireBase(TCorrespondance*, TAccesBaseCorrespondance*)
{
  if (FPlacements.empty())
    return;
  throw EConteneurBase(String(RS_LienPlacementsSansMoteur), u"Cours", FPlacements.front().Cours);
}

void TContraitesPlacements::LireXML(TCorrespondance* AInfo, TNoeudXML ANode)
{
  FPlacements.clear();
  for (TNoeudXML e = ANode.PremierEnfant(); e; e = e.Suivant())
  {
    const String nom = e.Nom();
    const Boolean fils = nom == u"PlaceCoursFils";
    if (!fils && nom != u"PlaceCours")
      continue;
    TypePlacementAbstrait p;
    if (fils)
    {
      p.Place = EntierRequisLiens(e, u"placerelative");
      p.Jour = -1;
    }
    else
    {
      p.Place = EntierRequisLiens(e, u"place");
      p.Jour = static_cast<Integer>(EntierRequisLiens(e, u"jour"));
    }
    String texte;
    p.Verrou = e.LireAttribut(u"verrouille", texte) && texte == u"true";
    p.Cours = NumeroXMLLiens(AInfo, u"Cours", EntierRequisLiens(e, u"ref"));
    if (p.Cours == 0)
      throw EConvertError(Format(RS_LienAttributRequis_S_S, {nom, u"ref"}));
    texte = e.Attribut(u"periode");
    if (texte != u"A" && texte != u"B" && texte != u"AB" && texte != u"Q")
      throw EConvertError(Format(RS_LienPeriodeInconnue_S, {texte}));
    p.Periode = TexteVersPeriode(texte);
    if (!p.Domaine.FromString(e.Attribut(u"domaine")))
      throw EConvertError(Format(RS_DomaineIncorrect_S, {e.Attribut(u"domaine")}));

    // Within the grid of the base description, the course's duration included.
    auto* cours = dynamic_cast<TConteneurCours*>(AInfo->GetConteneur(u"Cours", p.Cours));
    auto* info = cours ? dynamic_cast<TInfoBaseXMLORVO*>(cours->InfoBase()) : nullptr;
    if (info && info->FPlacesParSequence * info->FSequencesParJour != 0)
    {
      const Cardinal placesJour = info->FPlacesParSequence * info->FSequencesParJour;
      const String ref = e.Attribut(u"ref");
      if (!fils && info->FJoursParSemaine != 0 && static_cast<Cardinal>(p.Jour) >= info->FJoursParSemaine)
        throw EConvertError(Format(RS_LienPlaceHorsGrille_S_D, {ref, p.Jour}));
      if (static_cast<Int64>(p.Place) + cours->FDuree > placesJour)
        throw EConvertError(Format(RS_LienPlaceHorsGrille_S_D, {ref, p.Place}));
    }
    FPlacements.push_back(p);
  }
}

void TContraitesPlacements::EcrireXML(TCorrespondance* AInfo, TNoeudXML ANode, Boolean ADesorg)
{
  if (FPlacements.empty())
    return;
  for (Cardinal i : PermutationIndices(static_cast<Cardinal>(FPlacements.size()), !ADesorg))
  {
    TypePlacementAbstrait& p = FPlacements[i];
    if (!AInfo->IsSelected(u"Cours", p.Cours))
      continue;
    TNoeudXML e = ANode.AjouterEnfant(p.Jour < 0 ? u"PlaceCoursFils" : u"PlaceCours");
    AttrEntier(true, u"ref", e, p.Cours, 0, true);
    if (p.Jour < 0)
      AttrEntier(true, u"placerelative", e, p.Place, 0, true);
    else
    {
      AttrEntierSigne(true, u"jour", e, p.Jour, 0, true);
      AttrEntier(true, u"place", e, p.Place, 0, true);
    }
    e.EcrireAttribut(u"periode", PeriodeVersTexte(p.Periode));
    e.EcrireAttribut(u"domaine", p.Domaine.ToString());
    if (p.Verrou)
      e.EcrireAttribut(u"verrouille", u"true");
  }
}

void TContraitesPlacements::SupprimerInfo(TCorrespondance*, TAccesBaseCorrespondance*)
{
}

Boolean TContraitesPlacements::Comparer(TCorrespondance* AInfo, TLienRessource* ALien)
{
  auto* autre = dynamic_cast<TContraitesPlacements*>(ALien);
  if (!autre)
    return false;
  for (const TypePlacementAbstrait& a : autre->FPlacements)
  {
    const Cardinal cours = AInfo->NumeroEquivalentComparaisonRessource(u"Cours", a.Cours);
    auto propre = std::find_if(FPlacements.begin(), FPlacements.end(),
                               [&](const TypePlacementAbstrait& p) { return p.Cours == cours; });
    if (propre == FPlacements.end() || propre->Jour != a.Jour || propre->Place != a.Place ||
        propre->Periode != a.Periode || propre->Verrou != a.Verrou)
      return false;
  }
  return true;
}

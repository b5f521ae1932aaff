#include "datamodel/resources/Groupe.h"

#include "foundation/runtime/Format.h"
#include "foundation/serialisation/InfoType.h"

#include <utility>

const TDescriptionRecord& DecrireRecord(const TypeGroupe*)
{
  using G = TypeGroupe;
  static const TTypeInfo infoNotation = InfoTypeEnumeration<TypeGenreNotation>("TypeGenreNotation", 0, Multiple);
  static const TDescriptionRecord d{
    "TypeGroupe",
    {Champ(u"Ident", &G::Ident), Champ(u"OrigineCreation", &G::OrigineCreation), Champ(u"NomORVO", &G::NomORVO),
     Champ(u"NomDALMIRE", &G::NomDALMIRE), Champ(u"CreeDansORVO", &G::CreeDansORVO), Champ(u"Effectif", &G::Effectif),
     Champ(u"CreeParRepartition", &G::CreeParRepartition), Champ(u"NumeroNiveau", &G::NumeroNiveau),
     Champ(u"NumeroContrat", &G::NumeroContrat), Champ(u"GenreNotation", &G::GenreNotation, &infoNotation),
     Champ(u"NumeroGroupeGEP", &G::NumeroGroupeGEP), Champ(u"NomGroupeGEP", &G::NomGroupeGEP),
     Champ(u"EstExtrait", &G::EstExtrait), Champ(u"Visible", &G::Visible),
     Champ(u"MAJAutoDepuisORVO", &G::MAJAutoDepuisORVO)}};
  return d;
}

TXiGroupe_Base::TXiGroupe_Base(TFonctionNotationParDefaut ANotationParDefaut, TXiContrat* AContrats,
                               TXiGroupeGEP* AGroupesGEP, TXiNiveau* ANiveaux)
  : TXiFen<TypeGroupe>(1), FNotationParDefaut(std::move(ANotationParDefaut)), FContrats(AContrats),
    FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux)
{
  DeclarerTableDeMemeType<TXiGroupe>(FNotationParDefaut, AContrats, AGroupesGEP, ANiveaux);
  IndexNomORVO = DeclarerIndex(true, {u"NomORVO"});
  IndexNomDALMIRE = DeclarerIndex(true, {u"NomDALMIRE"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeGroupe& AContenu) {
    return AContenu.OrigineCreation == OCGr_Vide || AContenu.OrigineCreation == OCGr_Hist_ConservationNotesDL
             ? modeUnique
             : modeNonIndexe;
  });
  IndexExtraitNomORVO = DeclarerIndex(false, {u"!EstExtrait", u"NomORVO"});
  IndexVisibleExtraitNomDALMIRE = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"NomDALMIRE"});
  IndexGroupeGEP = DeclarerIndex(false, {u"NumeroGroupeGEP"});
  IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
  Reference(u"NumeroContrat", FContrats, true);
  Reference(u"NumeroGroupeGEP", FGroupesGEP, true);
  Reference(u"NumeroNiveau", FNiveaux, true);
  ProtegerReserves(true, true);
}

Cardinal TXiGroupe_Base::GroupeDeNom(const String& ANom)
{
  TypeGroupe cle{};
  cle.NomORVO = ANom;
  const Cardinal numero = ChercherNumero(IndexNomORVO, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeGroupe::NomORVO) == ANom ? numero : 0;
}

void TXiGroupe::DefautContenu(TypeGroupe& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.NumeroNiveau = 0;
  AContenu.NumeroGroupeGEP = 0;
  AContenu.NumeroContrat = FContrats ? FContrats->ContratVide() : 0;
  AContenu.GenreNotation = FNotationParDefaut ? FNotationParDefaut() : Trimestrielle;
  AContenu.Visible = true;
  AContenu.OrigineCreation = OCGr_Utilisateur;
  AContenu.EstExtrait = false;
  AContenu.MAJAutoDepuisORVO = false;
}

Cardinal TXiGroupe::GroupeDeNomDans(TIndexComparaison<TypeGroupe>* AIndex, String TypeGroupe::*AChamp,
                                    const String& ANom)
{
  TypeGroupe cle{};
  cle.*AChamp = ANom;
  const Cardinal numero = ChercherNumero(AIndex, cle, 0);
  return numero != 0 && ValeurChamp(numero, AChamp) == ANom ? numero : 0;
}

Cardinal TXiGroupe::GroupeDeNomDalmire(const String& ANom)
{
  return GroupeDeNomDans(IndexNomDALMIRE, &TypeGroupe::NomDALMIRE, ANom);
}

Cardinal TXiGroupe::GroupeDOrigine(TypeOrigineCreationGroupe AOrigine)
{
  if (AOrigine != OCGr_Vide && AOrigine != OCGr_Hist_ConservationNotesDL)
    return 0;
  TypeGroupe cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 1);
}

TCardinalDynArray TXiGroupe::GroupesParNumeroContrat(Cardinal AValeur)
{
  return NumerosParChamp(IndexContrat, &TypeGroupe::NumeroContrat, AValeur);
}

TCardinalDynArray TXiGroupe::GroupesParNumeroGroupeGEP(Cardinal AValeur)
{
  return NumerosParChamp(IndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, AValeur);
}

TCardinalDynArray TXiGroupe::GroupesParNumeroNiveau(Cardinal AValeur)
{
  return NumerosParChamp(IndexNiveau, &TypeGroupe::NumeroNiveau, AValeur);
}

String TXiGroupe::NomDuGroupe(Cardinal AGroupe, Boolean ANomORVO) const
{
  return ValeurChamp(AGroupe, ANomORVO ? &TypeGroupe::NomORVO : &TypeGroupe::NomDALMIRE);
}

String TXiGroupe::EffectifDuGroupeEnTexte(Cardinal AGroupe) const
{
  const TypeGroupe* g = Contenu(AGroupe);
  if (!g)
    return {};
  return g->Effectif == 0 ? String(u"-") : IntToStr(g->Effectif);
}

Boolean TXiGroupe::NiveauUtiliseParUnGroupe(Cardinal ANiveau)
{
  TIterateur it;
  OuvrirParcours(it);
  while (ParcoursSuivant(it))
    if (it.Article()->Contenu.NumeroNiveau == ANiveau)
      return true;
  return false;
}

TCardinalDynArray TXiGroupe::GroupesVisiblesExtraits()
{
  TypeGroupe cle{};
  cle.Visible = true;
  cle.EstExtrait = true;
  TCardinalDynArray groupes = ChercherNumeros(IndexVisibleExtraitNomDALMIRE, cle, 2);
  std::erase(groupes, GroupeVide());
  return groupes;
}

TCardinalDynArray TXiGroupe::GroupesVisibles()
{
  TCardinalDynArray groupes;
  TIterateur it;
  OuvrirParcoursIndex(IndexNomDALMIRE, it);
  while (ParcoursSuivant(it))
    if (it.Article()->Contenu.Visible && it.FNumero != GroupeVide())
      groupes.push_back(it.FNumero);
  return groupes;
}

Boolean TXiGroupe::ModifierEstExtrait(Cardinal AGroupe, Boolean AValeur)
{
  TypeGroupe g{};
  if (AGroupe == GroupeVide() || !ChercherArticle(AGroupe, g) || g.EstExtrait == AValeur)
    return false;
  g.EstExtrait = AValeur;
  return ModifierArticle(AGroupe, g);
}

String TXiGroupe::NomOrvoUnique(const String& ABase, Cardinal AGroupe)
{
  // Held as the unique index sees it (without case), so that the answer can
  // be stored. Each turn lengthens the name: it ends after at most one turn
  // per group.
  auto tenu = [this, AGroupe](const String& ANom) {
    TypeGroupe cle{};
    cle.NomORVO = ANom;
    const Cardinal numero = ChercherNumero(IndexNomORVO, cle, 0);
    return numero != 0 && numero != AGroupe;
  };
  String candidat = ABase;
  for (Integer tour = 0; tenu(candidat) && tour <= NbArticles(); ++tour)
    candidat = u"_" + candidat;
  return candidat;
}

String TXiGroupe::NomDalmireUnique(const String& ABase, Cardinal AGroupe)
{
  auto tenu = [this, AGroupe](const String& ANom) {
    TypeGroupe cle{};
    cle.NomDALMIRE = ANom;
    const Cardinal numero = ChercherNumero(IndexNomDALMIRE, cle, 0);
    return numero != 0 && numero != AGroupe;
  };
  const auto longueur = static_cast<std::size_t>(cLongueurMaxNomDalmire);
  String candidat;
  for (char16_t remplissage : {u'_', u'-'})
    for (Integer chiffre = 0; chiffre <= 9; ++chiffre)
    {
      const String prefixe = chiffre == 0 ? String() : String(1, static_cast<char16_t>(u'0' + chiffre));
      const String fin = prefixe + String(longueur - prefixe.size(), remplissage);
      candidat = prefixe + ABase.substr(0, longueur - prefixe.size());
      // After as many shifts as the name has characters, only fillers are
      // left: the end of a prefix's tries, whatever the prefix.
      for (std::size_t decalage = 0; tenu(candidat) && candidat != fin && decalage < longueur; ++decalage)
        candidat = remplissage + candidat.substr(0, longueur - 1);
      if (!tenu(candidat))
        return candidat;
    }
  return candidat;
}

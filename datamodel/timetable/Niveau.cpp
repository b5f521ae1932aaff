#include "datamodel/timetable/Niveau.h"

#include "foundation/runtime/Format.h"
#include "foundation/runtime/TexteLocal.h"

namespace {
Integer ComparerNiveaux(const void* A, const void* B)
{
  const auto& a = *static_cast<const TypeNiveau*>(A);
  const auto& b = *static_cast<const TypeNiveau*>(B);
  const Boolean aPre = a.OrigineCreation != OCN_Utilisateur;
  const Boolean bPre = b.OrigineCreation != OCN_Utilisateur;
  if (aPre != bPre)
    return aPre ? -1 : 1;
  if (aPre)
    return a.OrigineCreation < b.OrigineCreation ? -1 : (a.OrigineCreation > b.OrigineCreation ? 1 : 0);
  return ComparerChaines(a.Libelle, b.Libelle);
}
} // namespace

const TDescriptionRecord& DecrireRecord(const TypeNiveau*)
{
  using N = TypeNiveau;
  static const TDescriptionRecord d{"TypeNiveau",
                                    {Champ(u"Ident", &N::Ident), Champ(u"OrigineCreation", &N::OrigineCreation),
                                     Champ(u"Libelle", &N::Libelle), Champ(u"TexteInformatif", &N::TexteInformatif),
                                     Champ(u"PublierTexteInformatif", &N::PublierTexteInformatif),
                                     Champ(u"OptionsDemandeFamille", &N::OptionsDemandeFamille, nullptr),
                                     Champ(u"OptionsDecisionOrientation", &N::OptionsDecisionOrientation, nullptr),
                                     Champ(u"NombreMaxDemandeFamille", &N::NombreMaxDemandeFamille, nullptr)}};
  return d;
}

TXiNiveau_Base::TXiNiveau_Base() : TXiFen<TypeNiveau>(8)
{
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const TypeNiveau& AContenu) {
    return AContenu.OrigineCreation >= OCN_Pre_6EME && AContenu.OrigineCreation <= OCN_Pre_TERMINALE ? modeUnique
                                                                                                     : modeNonIndexe;
  });
}

TXiNiveau::TXiNiveau()
{
  DeclarerTableDeMemeType<TXiNiveau>();
  IndexTri = DeclarerIndexFonction(false, u"OrdreNiveaux", &ComparerNiveaux);
}

void TXiNiveau::DefautContenu(TypeNiveau& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.OrigineCreation = OCN_Utilisateur;
  for (Integer etape = 0; etape < 2; ++etape)
  {
    AContenu.OptionsDemandeFamille[etape] = TypeOptionsDemandeFamille::Tout();
    AContenu.OptionsDecisionOrientation[etape] = {ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil,
                                                  ODO_AvecCommentaireConseil};
    AContenu.NombreMaxDemandeFamille[etape] = 4;
  }
}

Boolean TXiNiveau::ModificationAutorisee(Cardinal ANumero)
{
  const TypeNiveau* n = Contenu(ANumero);
  return n && n->OrigineCreation == OCN_Utilisateur && inherited::ModificationAutorisee(ANumero);
}

Boolean TXiNiveau::SuppressionAutorisee(Cardinal ANumero)
{
  const TypeNiveau* n = Contenu(ANumero);
  return n && n->OrigineCreation == OCN_Utilisateur && inherited::SuppressionAutorisee(ANumero);
}

Cardinal TXiNiveau::NiveauDeLibelle(const String& ALibelle)
{
  TypeNiveau cle{};
  cle.Libelle = ALibelle;
  const Cardinal numero = ChercherNumero(IndexLibelle, cle, 0);
  return numero != 0 && ValeurChamp(numero, &TypeNiveau::Libelle) == ALibelle ? numero : 0;
}

Cardinal TXiNiveau::NiveauDOrigine(TypeOrigineCreationNiveau AOrigine)
{
  if (AOrigine == OCN_Utilisateur)
    return 0;
  TypeNiveau cle{};
  cle.OrigineCreation = AOrigine;
  return ChercherNumero(IndexOrigine, cle, 0);
}

Boolean TXiNiveau::EstNiveauCollege(Cardinal ANumero)
{
  if (ANumero == 0)
    return false;
  for (TypeOrigineCreationNiveau o : {OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME})
    if (NiveauDOrigine(o) == ANumero)
      return true;
  return false;
}

Boolean TXiNiveau::EstNiveauLycee(Cardinal ANumero)
{
  if (ANumero == 0)
    return false;
  for (TypeOrigineCreationNiveau o : {OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE})
    if (NiveauDOrigine(o) == ANumero)
      return true;
  return false;
}

Cardinal TXiNiveau::RangNiveauReserve(Cardinal ANumero) const
{
  if (ANumero == 0)
    return 0;
  for (Integer rang = OCN_Pre_6EME; rang <= OCN_Pre_TERMINALE; ++rang)
    if (NumeroReserve(rang) == ANumero)
      return static_cast<Cardinal>(rang);
  return 0;
}

Cardinal TXiNiveau::NiveauReserveDeTexte(StringView ATexte)
{
  if (ATexte.empty())
    return 0;
  switch (ATexte[0])
  {
  case u'1':
    return NiveauDOrigine(OCN_Pre_1ERE);
  case u'2':
    return NiveauDOrigine(OCN_Pre_2ND);
  case u'3':
    return NiveauDOrigine(OCN_Pre_3EME);
  case u'4':
    return NiveauDOrigine(OCN_Pre_4EME);
  case u'5':
    return NiveauDOrigine(OCN_Pre_5EME);
  case u'6':
    return NiveauDOrigine(OCN_Pre_6EME);
  case u'T':
  case u't':
    return NiveauDOrigine(OCN_Pre_TERMINALE);
  default:
    break;
  }
  if (ATexte.size() >= 3 && ComparerChaines(ATexte.substr(0, 3), u"SEC", ocIgnorerCasse) == 0)
    return NiveauDOrigine(OCN_Pre_2ND);
  return 0;
}

String TXiNiveau::LibelleNiveau(Cardinal ANumero, Boolean AAvecRang) const
{
  const TypeNiveau* n = Contenu(ANumero);
  if (!n)
    return {};
  const Cardinal rang = RangNiveauReserve(ANumero);
  if (!AAvecRang || rang == 0)
    return n->Libelle;
  return n->Libelle + u" (" + IntToStr(static_cast<Integer>(rang)) + u")";
}

#include "datamodel/timetable/Matiere.h"

const TDescriptionRecord& DecrireRecord(const TypeMatiere*)
{
  static const TDescriptionRecord d{
    "TypeMatiere",
    {Champ(u"Ident", &TypeMatiere::Ident), Champ(u"Code", &TypeMatiere::Code), Champ(u"Libelle", &TypeMatiere::Libelle),
     Champ(u"LibelleLong", &TypeMatiere::LibelleLong), Champ(u"CouleurMatiere", &TypeMatiere::CouleurMatiere),
     Champ(u"NumeroMetaMatiere", &TypeMatiere::NumeroMetaMatiere),
     Champ(u"NumeroDiscipline", &TypeMatiere::NumeroDiscipline),
     Champ(u"EffectifParGroupe", &TypeMatiere::EffectifParGroupe), Champ(u"EstExtraite", &TypeMatiere::EstExtraite),
     Champ(u"EstSpecialite", &TypeMatiere::EstSpecialite), Champ(u"EstLVE", &TypeMatiere::EstLVE)}};
  return d;
}

TXiMatiere_Base::TXiMatiere_Base(TFonctionEffectifParGroupe AEffectifParGroupe, TXiDiscipline* ADisciplines,
                                 TXiMetaMatiere* AMetaMatieres)
  : TXiFen<TypeMatiere>(1), FEffectifParGroupe(std::move(AEffectifParGroupe)), FDisciplines(ADisciplines),
    FMetaMatieres(AMetaMatieres)
{
  DeclarerTableDeMemeType<TXiMatiere>(FEffectifParGroupe, ADisciplines, AMetaMatieres);
  IndexLibelleCode = DeclarerIndex(true, {u"Libelle", u"Code"});
  IndexCode = DeclarerIndex(false, {u"Code"});
  IndexCouleur = DeclarerIndex(false, {u"CouleurMatiere"});
  IndexExtraite = DeclarerIndex(false, {u"!EstExtraite"});
  IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  Reference(u"NumeroDiscipline", FDisciplines, true);
  Reference(u"NumeroMetaMatiere", FMetaMatieres, true);
  ProtegerReserves(true, true);
}

void TXiMatiere::DefautContenu(TypeMatiere& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.CouleurMatiere = cCouleurArgent;
  AContenu.NumeroDiscipline = 0;
  AContenu.NumeroMetaMatiere = 0;
  AContenu.EffectifParGroupe = FEffectifParGroupe ? FEffectifParGroupe() : cEffectifParGroupeParDefaut;
  AContenu.EstExtraite = false;
}

Cardinal TXiMatiere::MatiereDeLibelleCode(const String& ALibelle, const String& ACode)
{
  TypeMatiere cle{};
  cle.Libelle = ALibelle;
  cle.Code = ACode;
  const Cardinal numero = ChercherNumero(IndexLibelleCode, cle, 0);
  const TypeMatiere* m = Contenu(numero);
  return m && m->Libelle == ALibelle && m->Code == ACode ? numero : 0;
}

TCardinalDynArray TXiMatiere::MatieresDeLaDiscipline(Cardinal ADiscipline)
{
  TypeMatiere cle{};
  cle.NumeroDiscipline = ADiscipline;
  return ChercherNumeros(IndexDiscipline, cle, 1);
}

TCardinalDynArray TXiMatiere::MatieresDeLaMetaMatiere(Cardinal AMetaMatiere)
{
  TypeMatiere cle{};
  cle.NumeroMetaMatiere = AMetaMatiere;
  return ChercherNumeros(IndexMetaMatiere, cle, 1);
}

Integer TXiMatiere::NombreMatieresReelles() const
{
  return NbArticles() - (MatiereVide() != 0 ? 1 : 0);
}

TCardinalDynArray TXiMatiere::MatieresReelles(Boolean ASeulementExtraites)
{
  TCardinalDynArray resultat;
  TIterateur it;
  OuvrirParcoursIndex(IndexLibelleCode, it);
  while (ParcoursSuivant(it))
  {
    const Cardinal numero = it.FNumero;
    if (numero == MatiereVide() || (ASeulementExtraites && !it.Article()->Contenu.EstExtraite))
      continue;
    resultat.push_back(numero);
  }
  return resultat;
}

Integer TXiMatiere::NombreMatieresExtraites()
{
  return static_cast<Integer>(MatieresReelles(true).size());
}

void TXiMatiere::RemplirListeLibelles(TListeLibellesNumeros* AListe)
{
  if (!AListe)
    return;
  for (Cardinal numero : MatieresReelles(false))
    AListe->emplace_back(LibelleMatiere(numero), numero);
}

Boolean TXiMatiere::SetEstExtrait(Cardinal ANumero, Boolean AValeur)
{
  TypeMatiere m{};
  if (!ChercherArticle(ANumero, m) || m.EstExtraite == AValeur)
    return false;
  m.EstExtraite = AValeur;
  return ModifierArticle(ANumero, m);
}

Boolean TXiMatiere::SetEstExtraitTous(Boolean AValeur)
{
  Boolean ecrit = false;
  for (Cardinal numero : GetNumerosArticles())
    if (numero != MatiereVide() && SetEstExtrait(numero, AValeur))
      ecrit = true;
  return ecrit;
}

Boolean TXiMatiere::EstMatiereLV1(Cardinal ANumero)
{
  const Cardinal meta = MetaMatiereDeLaMatiere(ANumero);
  return meta != 0 && FMetaMatieres && FMetaMatieres->EstMetaMatiereLV1(meta);
}

String TXiMatiere::LibelleMatiereAvecCode(Cardinal ANumero, Boolean AAvecCode) const
{
  const TypeMatiere* m = Contenu(ANumero);
  if (!m)
    return {};
  if (AAvecCode && !m->Code.empty())
    return m->Code + u" - " + m->Libelle;
  return m->Libelle;
}

String TXiMatiere::LibellesMatieres(TTableauOuvert<Cardinal> ANumeros, Integer AMaximum, StringView ASeparateur) const
{
  if (AMaximum != 0 && static_cast<Integer>(ANumeros.size()) > AMaximum)
    return u"...";
  String texte;
  for (std::size_t i = 0; i < ANumeros.size(); ++i)
  {
    if (i > 0)
      texte += ASeparateur;
    texte += LibelleMatiere(ANumeros[i]);
  }
  return texte;
}

TColor TXiMatiere::CouleurDeLaMatiere(Cardinal ANumero) const
{
  const TypeMatiere* m = Contenu(ANumero);
  return m ? m->CouleurMatiere : cCouleurArgent;
}

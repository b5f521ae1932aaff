#include "datamodel/resources/CorpsIPR.h"

#include "foundation/runtime/Chaine.h"
#include "foundation/runtime/Encodages.h"
#include "foundation/runtime/TexteLocal.h"

const TDescriptionRecord& DecrireRecord(const TypeInspecteurPedagogique*)
{
  using I = TypeInspecteurPedagogique;
  static const TDescriptionRecord d{
    "TypeInspecteurPedagogique",
    {Champ(u"Ident", &I::Ident), Champ(u"NumeroCivilite", &I::NumeroCivilite), Champ(u"Nom", &I::Nom),
     Champ(u"Prenom", &I::Prenom), Champ(u"NumeroAuthentifiant", &I::NumeroAuthentifiant),
     Champ(u"NumeroAuthentifiantENT", &I::NumeroAuthentifiantENT),
     Champ(u"NumeroAuthentifiantCAS", &I::NumeroAuthentifiantCAS), Champ(u"NumeroCoordonnees", &I::NumeroCoordonnees),
     Champ(u"EstExtrait", &I::EstExtrait)}};
  return d;
}

TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                                             TXiCoordonnees* ACoordonnees)
  : FCoordonnees(ACoordonnees)
{
  DeclarerTableDeMemeType<TXiInspecteurPedagogique>(AAuthentifiants, ACivilites, ACoordonnees);
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  Reference(u"NumeroAuthentifiant", AAuthentifiants, false);
  Reference(u"NumeroAuthentifiantCAS", AAuthentifiants, true);
  Reference(u"NumeroAuthentifiantENT", AAuthentifiants, false);
  Reference(u"NumeroCivilite", ACivilites, true);
  Reference(u"NumeroCoordonnees", ACoordonnees, true);
}

void TXiInspecteurPedagogique::DefautContenu(TypeInspecteurPedagogique& AContenu)
{
  inherited::DefautContenu(AContenu);
  AContenu.EstExtrait = true;
}

Cardinal TXiInspecteurPedagogique::InspecteurDeNomPrenom(const String& ANom, const String& APrenom)
{
  TypeInspecteurPedagogique cle{};
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  const Cardinal numero = ChercherNumero(IndexNomPrenom, cle, 0);
  const TypeInspecteurPedagogique* i = Contenu(numero);
  return i && i->Nom == ANom && i->Prenom == APrenom ? numero : 0;
}

Cardinal TXiInspecteurPedagogique::ChercherInspecteur(const String& ANom, const String& APrenom, Boolean AApproche)
{
  if (!AApproche)
    return InspecteurDeNomPrenom(ANom, APrenom);
  TypeInspecteurPedagogique cle{};
  cle.Nom = FiltrerParEncodage(ANom, TEncoding::ASCII());
  cle.Prenom = FiltrerParEncodage(APrenom, TEncoding::ASCII());
  auto egaux = [](String AStocke, String ADonne) {
    SupprimerEspaces(AStocke);
    SupprimerEspaces(ADonne);
    return ComparerSansAccentNiCasse(AStocke, ADonne) == 0;
  };
  auto convient = [&](Cardinal ANumero) {
    const TypeInspecteurPedagogique* i = Contenu(ANumero);
    return i && egaux(i->Nom, ANom) && egaux(i->Prenom, APrenom);
  };
  if (const Cardinal numero = ChercherNumero(IndexNomPrenom, cle, 0); convient(numero))
    return numero;
  // The index keeps accents: the filtered key misses "Lefèvre", whether
  // asked as "LEFEVRE" or as itself. The same comparison over the rows.
  for (Cardinal numero : GetNumerosArticles())
    if (convient(numero))
      return numero;
  return 0;
}

TypeCoordonnees TXiInspecteurPedagogique::CoordonneesInspecteur(Cardinal ANumero)
{
  const Cardinal coordonnees = ValeurChamp(ANumero, &TypeInspecteurPedagogique::NumeroCoordonnees);
  if (FCoordonnees)
    return FCoordonnees->LireCoordonnees(coordonnees);
  return {};
}

TCardinalDynArray TXiInspecteurPedagogique::InspecteursDeVille(Cardinal AVille)
{
  TCardinalDynArray resultat;
  for (Cardinal numero : GetNumerosArticles())
    if (VilleInspecteur(numero) == AVille)
      resultat.push_back(numero);
  return resultat;
}

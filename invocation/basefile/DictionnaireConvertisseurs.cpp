#include "invocation/basefile/DictionnaireConvertisseurs.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "invocation/basefile/NetEnvoiPartiel.h"

// --- TTranslateurCardinal ---

void TTranslateurCardinal::AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur)
{
  if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second)
    throw EListError(Format(RS_TranslationEnDouble_D, {static_cast<Int64>(AAncienneValeur)}));
}

Cardinal TTranslateurCardinal::Translater(Cardinal AAncienneValeur)
{
  if (AAncienneValeur == 0)
    return 0;
  auto it = FTranslations.find(AAncienneValeur);
  return it == FTranslations.end() ? 0 : it->second;
}

void TTranslateurCardinal::RemplacerTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur)
{
  FTranslations[AAncienneValeur] = ANouvelleValeur;
}

Boolean TTranslateurCardinal::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ITranslateurCardinal>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- TDictionnaireConvertisseurs ---

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs()
{
  // The lists hold references on the converters: let them go first.
  FConvertisseursPostTable.clear();
  for (auto& [nom, convertisseur] : FDictionnaire)
    LibererObjet(convertisseur);
}

TObjetInterfacable* TDictionnaireConvertisseurs::Get(StringView ANom) const
{
  auto it = FDictionnaire.find(ANom);
  return it == FDictionnaire.end() ? nullptr : it->second;
}

Boolean TDictionnaireConvertisseurs::ContainsKey(StringView ANom) const
{
  return FDictionnaire.find(ANom) != FDictionnaire.end();
}

Boolean TDictionnaireConvertisseurs::AjouterConvertisseur(const String& ANom, TObjetInterfacable* AConvertisseur)
{
  if (!AConvertisseur)
    return false;
  if (!FDictionnaire.emplace(ANom, AConvertisseur).second)
  {
    LibererObjet(AConvertisseur);
    return false;
  }
  Intf<IInterface> base(AConvertisseur->InterfaceDeBase());
  if (base.Query<IConvertisseurPostLecture>())
    FListeConvertisseursPostLecture.push_back(ANom);
  return true;
}

Boolean TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const String& ANom,
                                                                   TObjetInterfacable* AConvertisseur,
                                                                   const std::vector<TClass>& AClassesTables)
{
  if (!AjouterConvertisseur(ANom, AConvertisseur))
    return false;
  Intf<IInterface> base(AConvertisseur->InterfaceDeBase());
  if (Intf<IConvertisseurPostTable> postTable = base.Query<IConvertisseurPostTable>())
    for (TClass classe : AClassesTables)
      FConvertisseursPostTable[classe].push_back(postTable);
  return true;
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom)
{
  AjouterConvertisseur(ANom, Creer<TTranslateurCardinal>());
}

void TDictionnaireConvertisseurs::AjouterTranslation(StringView ANom, Cardinal AAncienneValeur,
                                                     Cardinal ANouvelleValeur)
{
  if (auto* translateur = dynamic_cast<TTranslateurCardinal*>(Get(ANom)))
    translateur->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

Cardinal TDictionnaireConvertisseurs::Translater(StringView ANom, Cardinal AAncienneValeur) const
{
  if (AAncienneValeur == 0)
    return 0;
  auto* translateur = dynamic_cast<TTranslateurCardinal*>(Get(ANom));
  return translateur ? translateur->Translater(AAncienneValeur) : 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture(Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  // A converter may register others: walk a copy of the names.
  const std::vector<String> noms = FListeConvertisseursPostLecture;
  for (const String& nom : noms)
  {
    TObjetInterfacable* objet = Get(nom);
    if (!objet)
      continue;
    Intf<IConvertisseurPostLecture> convertisseur =
      Intf<IInterface>(objet->InterfaceDeBase()).Query<IConvertisseurPostLecture>();
    if (!convertisseur)
      continue;
    Intf<IErreur> erreur;
    try
    {
      convertisseur->ExecuterPostLecture(erreur);
    }
    catch (const Exception& e)
    {
      erreur = Intf<IErreur>(Creer<TErreur>(e.Message()));
    }
    AjouterErreurAuResultat(erreur, AErreur, RS_ConvertisseursPostLecture);
  }
}

void TDictionnaireConvertisseurs::TraiterPostTable(TClass AClasseTable, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  auto it = FConvertisseursPostTable.find(AClasseTable);
  if (it == FConvertisseursPostTable.end())
    return;
  const std::vector<Intf<IConvertisseurPostTable>> convertisseurs = it->second;
  const String nomClasse = AClasseTable ? AClasseTable->NomClasse() : String();
  for (const Intf<IConvertisseurPostTable>& convertisseur : convertisseurs)
  {
    try
    {
      convertisseur->ExecuterPostTable(AClasseTable);
    }
    catch (const Exception& e)
    {
      Intf<IErreur> erreur(Creer<TErreur>(e.Message()));
      AjouterErreurAuResultatFmt(erreur, AErreur, RS_ConvertisseursPostTable_S, {nomClasse});
    }
  }
}

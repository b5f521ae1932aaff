// The converters of a base being read from an older version: conversions
// that cannot be done record by record, kept by name, run after a table or
// after the whole base is read. The base owns the dictionary and shares it
// with its table sections.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "invocation/results/Resultat.h"

#include <map>
#include <unordered_map>
#include <vector>

XI_DECLARER_RS(RS_ConvertisseursPostLecture,
               u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture");
XI_DECLARER_RS(RS_ConvertisseursPostTable_S, u"---------------------------------------\r\nCONVERTISSEURS "
                                             u"TraiterPostTable %s");
XI_DECLARER_RS(RS_TranslationEnDouble_D, u"La valeur %0:d a déjà une translation");

// Runs once the whole base is read.
struct IConvertisseurPostLecture : virtual IInterface
{
  static constexpr TGUID IID = "{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}"_guid;

  virtual void ExecuterPostLecture(Intf<IErreur>& AErreur) = 0;

protected:
  ~IConvertisseurPostLecture() = default;
};

// Runs once a table of a class it was registered for is read.
struct IConvertisseurPostTable : virtual IInterface
{
  static constexpr TGUID IID = "{49DBCA0E-3D3E-442F-8615-5E4E19E2E3C5}"_guid;

  virtual void ExecuterPostTable(TClass AClasseTable) = 0;

protected:
  ~IConvertisseurPostTable() = default;
};

// Old values translated to new ones (article numbers renumbered by a
// conversion, for instance).
struct ITranslateurCardinal : virtual IInterface
{
  static constexpr TGUID IID = "{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}"_guid;

  // An old value given twice raises EListError.
  virtual void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) = 0;
  // 0 for 0 and for a value without translation.
  virtual Cardinal Translater(Cardinal AAncienneValeur) = 0;

protected:
  ~ITranslateurCardinal() = default;
};

// Owned by the dictionary.
class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal
{
  XI_DECLARER_CLASSE(TTranslateurCardinal, TObjetInterfacable)

  TTranslateurCardinal() : TObjetInterfacable(false) {}

  void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) override;
  Cardinal Translater(Cardinal AAncienneValeur) override;
  // Sets the pair, whether or not the old value had one.
  void RemplacerTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  std::unordered_map<Cardinal, Cardinal> FTranslations;
};

class TDictionnaireConvertisseurs : public TObject
{
  XI_DECLARER_CLASSE(TDictionnaireConvertisseurs, TObject)

  TDictionnaireConvertisseurs() = default;
  ~TDictionnaireConvertisseurs() override;

  // The converter of that name, or nil.
  TObjetInterfacable* Get(StringView ANom) const;
  Boolean ContainsKey(StringView ANom) const;

  // The dictionary takes AConvertisseur over. The first registration of a
  // name wins: a later converter of the same name is freed, not stored.
  // Answers whether it was stored.
  Boolean AjouterConvertisseur(const String& ANom, TObjetInterfacable* AConvertisseur);
  // The same; a post-table converter also runs after each table of the
  // classes given, in registration order.
  Boolean AjouterConvertisseurPostTable(const String& ANom, TObjetInterfacable* AConvertisseur,
                                        const std::vector<TClass>& AClassesTables);
  void AjouterTranslateurCardinal(const String& ANom);
  // Adds the pair when the named converter is a translator.
  void AjouterTranslation(StringView ANom, Cardinal AAncienneValeur, Cardinal ANouvelleValeur);
  Cardinal Translater(StringView ANom, Cardinal AAncienneValeur) const;

  // Runs the post-read converters in registration order; an exception
  // becomes an error; every error is gathered into AErreur.
  void TraiterPostLecture(Intf<IErreur>& AErreur);
  // Runs the post-table converters of the class in registration order; an
  // exception does not stop the next one and is gathered into AErreur.
  void TraiterPostTable(TClass AClasseTable, Intf<IErreur>& AErreur);

private:
  std::map<String, TObjetInterfacable*, std::less<>> FDictionnaire;
  std::vector<String> FListeConvertisseursPostLecture;
  std::unordered_map<TClass, std::vector<Intf<IConvertisseurPostTable>>> FConvertisseursPostTable;
};

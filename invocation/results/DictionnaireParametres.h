// Parameters by name. A change command fills a dictionary with the (name,
// parameter) pairs it reads; the parameter block that applies the change
// reads each value it expects back through the typed getters. Lives here
// rather than beside the parameters because an unknown name is reported as a
// file-reading error carrying an error result.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"
#include "foundation/typed/CustomParametre.h"

#include <unordered_map>

XI_DECLARER_RS(RS_NomParametresInconnu, u"Nom de paramètres inconnu");
XI_DECLARER_RS(RS_ParametreAbsent_S, u"Aucun paramètre n'est donné pour le nom \"%s\"");

// Names are compared exactly, case included (the empty name holds the value
// of a single-value change).
class TDictionnaireParametres : public TObject
{
  XI_DECLARER_CLASSE(TDictionnaireParametres, TObject)

  TDictionnaireParametres() = default;

  // A name already present raises EListError "Doublons non autorisés"; a
  // nil parameter raises EArgumentException. Either leaves the dictionary
  // unchanged.
  void Add(const String& ANomParametre, const Intf<ICustomParametre>& AParametre);
  // The same, replacing the parameter already held under the name.
  void AddOrSetValue(const String& ANomParametre, const Intf<ICustomParametre>& AParametre);
  Boolean ContainsKey(const String& ANomParametre) const;
  // Nothing for an absent name.
  void Remove(const String& ANomParametre);
  void Clear();
  Integer Count() const;

  // The parameter, or none when the name is absent.
  TCustomParametre* GetParametre(const String& ANomParametre) const;

  // False, the variable untouched, when the name is absent; otherwise the
  // value and True. A parameter of another class than the value's raises
  // EInvalidCast.
  Boolean TryGetBoolean(const String& ANomParametre, Boolean& AValeur) const;
  Boolean TryGetInteger(const String& ANomParametre, Integer& AValeur) const;
  Boolean TryGetCardinal(const String& ANomParametre, Cardinal& AValeur) const;
  Boolean TryGetChaine(const String& ANomParametre, String& AValeur) const;
  Boolean TryGetReal(const String& ANomParametre, Double& AValeur) const;
  Boolean TryGetDateTime(const String& ANomParametre, TDateTime& AValeur) const;
  Boolean TryGetInt64(const String& ANomParametre, Int64& AValeur) const;
  Boolean TryGetDomaine(const String& ANomParametre, TypeDomaine& AValeur) const;

  // The value. An absent name raises EExceptionLectureFichier carrying the
  // error "Nom de paramètres inconnu"; another class raises EInvalidCast.
  Boolean GetBoolean(const String& ANomParametre) const;
  Integer GetInteger(const String& ANomParametre) const;
  Cardinal GetCardinal(const String& ANomParametre) const;
  String GetChaine(const String& ANomParametre) const;
  Double GetReal(const String& ANomParametre) const;
  TDateTime GetDateTime(const String& ANomParametre) const;
  Int64 GetInt64(const String& ANomParametre) const;
  TypeDomaine GetDomaine(const String& ANomParametre) const;

private:
  template <class P>
  Boolean TryGet(const String& ANomParametre, typename P::TypeValeur& AValeur) const;
  template <class P>
  typename P::TypeValeur Get(const String& ANomParametre) const;

  std::unordered_map<String, Intf<ICustomParametre>> FParametres;
};

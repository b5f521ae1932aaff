#include "invocation/results/DictionnaireParametres.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Format.h"
#include "invocation/results/NetResultat.h"
#include "invocation/results/Resultat.h"

namespace {
void VerifierParametre(const String& nom, const Intf<ICustomParametre>& parametre)
{
  if (!parametre)
    throw EArgumentException(Format(RS_ParametreAbsent_S, {nom}));
}
} // namespace

void TDictionnaireParametres::Add(const String& ANomParametre, const Intf<ICustomParametre>& AParametre)
{
  VerifierParametre(ANomParametre, AParametre);
  if (FParametres.contains(ANomParametre))
    throw EListError(RS_DoublonsNonAutorises);
  FParametres.emplace(ANomParametre, AParametre);
}

void TDictionnaireParametres::AddOrSetValue(const String& ANomParametre, const Intf<ICustomParametre>& AParametre)
{
  VerifierParametre(ANomParametre, AParametre);
  FParametres.insert_or_assign(ANomParametre, AParametre);
}

Boolean TDictionnaireParametres::ContainsKey(const String& ANomParametre) const
{
  return FParametres.contains(ANomParametre);
}

void TDictionnaireParametres::Remove(const String& ANomParametre)
{
  FParametres.erase(ANomParametre);
}

void TDictionnaireParametres::Clear()
{
  FParametres.clear();
}

Integer TDictionnaireParametres::Count() const
{
  return static_cast<Integer>(FParametres.size());
}

TCustomParametre* TDictionnaireParametres::GetParametre(const String& ANomParametre) const
{
  auto it = FParametres.find(ANomParametre);
  return it == FParametres.end() ? nullptr : it->second->GetObjet();
}

template <class P>
Boolean TDictionnaireParametres::TryGet(const String& ANomParametre, typename P::TypeValeur& AValeur) const
{
  TCustomParametre* parametre = GetParametre(ANomParametre);
  if (!parametre)
    return false;
  AValeur = ParametreComme<P>(parametre)->GetValeur();
  return true;
}

template <class P>
typename P::TypeValeur TDictionnaireParametres::Get(const String& ANomParametre) const
{
  TCustomParametre* parametre = GetParametre(ANomParametre);
  if (!parametre)
    throw EExceptionLectureFichier(Intf<IResultat>(Creer<TErreur>(String(RS_NomParametresInconnu))));
  return ParametreComme<P>(parametre)->GetValeur();
}

Boolean TDictionnaireParametres::TryGetBoolean(const String& ANomParametre, Boolean& AValeur) const
{
  return TryGet<TParametreBooleen>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetInteger(const String& ANomParametre, Integer& AValeur) const
{
  return TryGet<TParametreInteger>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetCardinal(const String& ANomParametre, Cardinal& AValeur) const
{
  return TryGet<TParametreCardinal>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetChaine(const String& ANomParametre, String& AValeur) const
{
  return TryGet<TParametreString>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetReal(const String& ANomParametre, Double& AValeur) const
{
  return TryGet<TParametreReal>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetDateTime(const String& ANomParametre, TDateTime& AValeur) const
{
  return TryGet<TParametreDateTime>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetInt64(const String& ANomParametre, Int64& AValeur) const
{
  return TryGet<TParametreInt64>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::TryGetDomaine(const String& ANomParametre, TypeDomaine& AValeur) const
{
  return TryGet<TParametreDomaine>(ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::GetBoolean(const String& ANomParametre) const
{
  return Get<TParametreBooleen>(ANomParametre);
}

Integer TDictionnaireParametres::GetInteger(const String& ANomParametre) const
{
  return Get<TParametreInteger>(ANomParametre);
}

Cardinal TDictionnaireParametres::GetCardinal(const String& ANomParametre) const
{
  return Get<TParametreCardinal>(ANomParametre);
}

String TDictionnaireParametres::GetChaine(const String& ANomParametre) const
{
  return Get<TParametreString>(ANomParametre);
}

Double TDictionnaireParametres::GetReal(const String& ANomParametre) const
{
  return Get<TParametreReal>(ANomParametre);
}

TDateTime TDictionnaireParametres::GetDateTime(const String& ANomParametre) const
{
  return Get<TParametreDateTime>(ANomParametre);
}

Int64 TDictionnaireParametres::GetInt64(const String& ANomParametre) const
{
  return Get<TParametreInt64>(ANomParametre);
}

TypeDomaine TDictionnaireParametres::GetDomaine(const String& ANomParametre) const
{
  return Get<TParametreDomaine>(ANomParametre);
}

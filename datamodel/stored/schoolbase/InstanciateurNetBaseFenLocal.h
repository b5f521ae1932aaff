// The instanciator of a school base its owner makes and opens itself, on
// this machine: the school files' formatters and the school base's file
// object, no interlocutor, no base made by name.
#pragma once

#include "datamodel/stored/schoolbase/FichierNetBaseFen.h"
#include "invocation/basedisk/InstanciateurNetBase.h"
#include "invocation/basefile/NetFormatters_Fen.h"

class TInstanciateurNetBaseFenLocal : public TCustomInstanciateurNetBase
{
  XI_DECLARER_CLASSE(TInstanciateurNetBaseFenLocal, TCustomInstanciateurNetBase)

public:
  TInstanciateurNetBaseFenLocal() : TCustomInstanciateurNetBase(false) {}

  Intf<IListeNetFormatterClass> CreerListeFormatters() override
  {
    return Intf<IListeNetFormatterClass>(Creer<TListeNetFormatterClassFen>());
  }
  TFichierNetBase* CreerFichierParametres(TNetBase* ANetBase) override { return Creer<TFichierNetBaseFen>(ANetBase); }
  void Instancier(StringView, TBaseXi*&, Intf<INetBaseInstanciee>&) override
  {
    throw EInvalidOperation(u"Cette base d'établissement est créée par son propriétaire, pas par son nom");
  }

protected:
  Intf<IInterlocuteur> GetInterlocuteur() override { return nullptr; }
};

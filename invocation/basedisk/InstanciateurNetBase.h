// The base instanciator as the base's file sees it: the answers every kind
// of base shares (one open mode, read and write; a session that never
// starts; no patcher; no verifier).
// Each kind of base gives its file object.
#pragma once

#include "invocation/basedisk/NetBase.h"

class TCustomInstanciateurNetBase : public TCustomInstanciateurBase, public virtual IPersonnalisationFichierNetBase
{
  XI_DECLARER_CLASSE(TCustomInstanciateurNetBase, TCustomInstanciateurBase)

  using TCustomInstanciateurBase::TCustomInstanciateurBase;

  std::vector<TypeModeOuvertureFichier> ModesOuverture(TNetBase*) override
  {
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }
  // A session that never starts (the window layer's may).
  Intf<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                TNetBase* ANetBase) override;
  std::vector<Intf<IPatcheursNetBase>> CreerPatcheurs(TNetBase*) override { return {}; }
  Intf<IVerificateurNetBase> CreerVerificateur(TNetBase*) override { return nullptr; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

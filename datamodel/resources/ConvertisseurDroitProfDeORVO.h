// The converter of the teacher profiles' rights in this product: the
// rights of a predefined profile, and the rights stored by an older version
// brought to the current form. Registered by the application under the
// interface's GUID.
#pragma once

#include "datamodel/resources/AutorisationProfesseur.h"
#include "foundation/runtime/ObjetInterfacable.h"
#include "foundation/runtime/Version.h"

// The rights bytes written by AVersion (16.0.2.4, 20.0.0.0, 22.0.0.0 or
// 22.0.1.1: each step from that version on, on the kind-1 form); bytes of
// any other version are returned unchanged.
TBytes ConvertirDroitsProfilStockes(const TypeVersion& AVersion, const TBytes& ADroits);

class TConvertisseurDroitProfDeORVO : public TObjetInterfacable, public virtual IConversionDroitProfDeORVO
{
  XI_DECLARER_CLASSE(TConvertisseurDroitProfDeORVO, TObjetInterfacable)

  TConvertisseurDroitProfDeORVO() : TObjetInterfacable(true) {}
  // The profile's defaults, in the kind-1 form.
  TBytes DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

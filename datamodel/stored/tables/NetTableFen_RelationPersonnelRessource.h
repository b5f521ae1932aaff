// The stored form of the resources each member of staff follows, and the
// converter that gives every member of staff all the classes when a base
// older than 21 is read (those bases had no such list: staff saw all).
#pragma once

// TableStockee.h brings the converters' dictionary.
#include "datamodel/stored/layouts/TableStockee.h"

// TNetRelationPersonnelRessource.
const TypeDispositionStockee& DispositionRelationPersonnelRessource();
// TInstanciateurRelationPersonnelRessource: section
// "RELATIONPERSONNELRESSOURCE", from 20.0.0.0 whatever the product; below
// 21.0.0.0 it registers the converter under
// "RelationPersonnelRessourceAvant20".
const TypeInstanciateurStocke& InstanciateurRelationPersonnelRessource();

// After the whole base is read: each member of staff is given every class
// but the empty class. A link that cannot be made does not stop the others;
// the failures are reported together.
class TConvertisseurAjoutRelations : public TObjetInterfacable, public virtual IConvertisseurPostLecture
{
  XI_DECLARER_CLASSE(TConvertisseurAjoutRelations, TObjetInterfacable)

  // Owned by the converter dictionary.
  explicit TConvertisseurAjoutRelations(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

  void ExecuterPostLecture(Intf<IErreur>& AErreur) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TBaseXi* FBaseXi;
};

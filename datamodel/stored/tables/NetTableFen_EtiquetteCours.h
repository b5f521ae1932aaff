// The stored forms of the course labels: the current layout and the older
// products' layout (a code and a text), whose fixed texts are recognised as
// the predefined labels; the older absence label is deleted once the base
// is read. The seventeen predefined labels.
#pragma once

#include "datamodel/parameters/ParametresSelonPays.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/timetable/EtiquetteCours.h"
#include "foundation/containers/Ensembles.h"
#include "invocation/basefile/DictionnaireConvertisseurs.h"

#include <optional>

// TNetEtiquetteCours.
const TypeDispositionStockee& DispositionEtiquetteCours();
// TNetEtiquetteCoursAvantFenmor: the timetabling product before 16 and the
// grades product before 12.
const TypeDispositionStockee& DispositionEtiquetteCoursAvantFenmor();

// TInstanciateurEtiquetteCours: section "ETIQUETTECOURS", from 20.0.0.0 in
// platform bases, 14.0.0.0 in timetabling and 10.0.0.0 in grades-product
// bases. With the older layout it registers the converter below under
// "EtiquettesCoursPreExistantesAvantFenmor".
const TypeInstanciateurStocke& InstanciateurEtiquetteCours();

// The older products' fixed texts (exact, case counts) in the country of
// distribution: the origin they stand for, OCEC_Utilisateur for the absence
// label; none for another text.
std::optional<TypeOrigineCreationEtiquetteCours> OrigineTexteEtiquetteAvantFenmor(StringView ATexte,
                                                                                  TypePaysDistribution APays);

// Gathers the idents of the older absence labels while the section is
// read, and deletes those labels once the whole base is read. A deletion
// that fails does not stop the others; the failures are reported together.
class TConvertisseurEtiquetteCoursAvantFenmor : public TObjetInterfacable, public virtual IConvertisseurPostLecture
{
  XI_DECLARER_CLASSE(TConvertisseurEtiquetteCoursAvantFenmor, TObjetInterfacable)

  // Owned by the converter dictionary.
  explicit TConvertisseurEtiquetteCoursAvantFenmor(TXiEtiquetteCours* ATable)
    : TObjetInterfacable(false), FTable(ATable)
  {
  }

  void AjouterIdent(Cardinal AIdent) { FIdents.Add(AIdent); }
  const TypeEnsembleCardinal& Idents() const { return FIdents; }

  void ExecuterPostLecture(Intf<IErreur>& AErreur) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TXiEtiquetteCours* FTable;
  TypeEnsembleCardinal FIdents;
};

inline constexpr const char16_t* cNomConvertisseurEtiquetteCoursAvantFenmor =
  u"EtiquettesCoursPreExistantesAvantFenmor";

// Grades-product bases before 12 hold the teachers before the subjects:
// a teacher's preferred subject cannot be translated while teachers are
// read. The teachers are read with the reference checking of their table
// off; once the subjects are read, every teacher takes the empty subject
// and the checking comes back on.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "foundation/runtime/ChaineRessource.h"

#include <vector>

XI_DECLARER_RS(RS_MatierePrefNonRemplacee_D, u"Matière préférée du professeur (IDENT = %d) non remplacée");
XI_DECLARER_RS(RS_VerificationReferencesProfesseursNonRetablie_S,
               u"Vérification des références des professeurs non rétablie : %s");

inline constexpr StringView cNomConvertisseurMatierePasEncoreLueDlmAvant12 = u"MatierePasEncoreLueDlmAvant12";

class TConvertisseurMatierePasEncoreLueDlmAvant12 : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TConvertisseurMatierePasEncoreLueDlmAvant12, TObjetInterfacable)

  // Switches the reference checking of the teachers' table off.
  // AEstBaseQuorvel: a base of the teachers' edition, whose teachers keep
  // the checking off.
  TConvertisseurMatierePasEncoreLueDlmAvant12(TBaseXi* ABaseXi, Boolean AEstBaseQuorvel);

  // Every teacher's preferred subject becomes the empty subject (0 when the
  // subjects have none), written straight into the table; then, unless a
  // base of the teachers' edition, the checking is switched back on. A
  // teacher that cannot be written, or a check that fails (the checking
  // then stays off), is kept in Erreurs(); the other teachers are still
  // done.
  void NettoyerMatiereSubstitut();

  Boolean EstBaseQuorvel() const { return FEstBaseQuorvel; }
  const std::vector<String>& Erreurs() const { return FErreurs; }

private:
  TBaseXi* FBaseXi;
  Boolean FEstBaseQuorvel;
  std::vector<String> FErreurs;
};

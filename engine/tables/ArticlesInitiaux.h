// The managers that create the articles a new or converted base must
// contain (built-in rows, standard rows, sample rows for an empty table), one
// per table class; the base registers and runs them. The update of the
// globals that follow the open bases lives with the base
// (engine/base/MajGlobalesTablesXi.h).
#pragma once

#include "engine/tables/TableXi.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <vector>

struct IGestionnaireArticlesInitiaux : virtual IInterface
{
  static constexpr TGUID IID = "{33E56BCF-ECEB-4121-A218-BF88F4489639}"_guid;

  // The articles the program itself needs in the table.
  virtual void CreerArticlesSysteme(Boolean ADrapeau) = 0;
  virtual void CreerArticlesStandard(Boolean ADrapeau) = 0;
  // Run only when the base's flag is False, with the table's article count
  // taken before the first two ran: sample articles are created only when
  // it is 0.
  virtual void CreerArticlesSiVide(Integer ANbArticlesAvant) = 0;
  // What the calls above could not do, one text per failure; the list is
  // emptied, so each failure is reported once.
  virtual std::vector<String> PrendreErreurs() = 0;
};

// A manager that creates nothing; each table's manager overrides what it
// needs. Freed on its last release.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)

  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}

  void CreerArticlesSysteme(Boolean ADrapeau) override;
  void CreerArticlesStandard(Boolean ADrapeau) override;
  void CreerArticlesSiVide(Integer ANbArticlesAvant) override;
  std::vector<String> PrendreErreurs() override { return {}; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

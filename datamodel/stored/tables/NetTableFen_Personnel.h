// The stored forms of the school's staff: the current layout, the layouts
// before 22 and 21, and the layout before 20, which had no portal login
// (each member read from it is given a new one); the five example rows an
// empty staff table receives; and the converter that turns an inspector's
// name of older teacher records into an inspector.
#pragma once

#include "datamodel/resources/Personnel.h"
#include "datamodel/stored/layouts/TableStockee.h"
#include "engine/tables/ArticlesInitiaux.h"
#include "foundation/runtime/ChaineRessource.h"

#include <utility>
#include <vector>

XI_DECLARER_RS(RS_AuthentifiantENTPersonnelNonCree_S, u"L'identifiant ENT du personnel n'a pas pu être créé : %s");
XI_DECLARER_RS(RS_LoginENTIndisponible, u"aucun identifiant ENT libre n'a été trouvé");

// TNetPersonnel.
const TypeDispositionStockee& DispositionPersonnel();
// TNetPersonnelAvant22: no photo (0).
const TypeDispositionStockee& DispositionPersonnelAvant22();
// TNetPersonnelAvant21: neither online-service account, user link nor
// photo.
const TypeDispositionStockee& DispositionPersonnelAvant21();
// TNetPersonnelAvantFenmor: as before 21, without the portal login; each
// member read is given a new one.
const TypeDispositionStockee& DispositionPersonnelAvantFenmor();
// TInstanciateurPersonnel: section "PERSONNEL", from 20.0.0.0 in platform
// bases, 16.0.0.0 in timetabling bases and 12.0.0.0 in grades-product
// bases.
const TypeInstanciateurStocke& InstanciateurPersonnel();

// A portal login (GAut_ENT) of its own: a random login of 16 characters
// that no other portal login has, an empty password. Raises Exception when
// none can be made.
Cardinal CreerAuthentifiantENTPersonnel(TXiAuthentifiant* AAuthentifiants);

// The five example rows (head, education counsellor, social worker,
// supervisor, discipline board), given only to a staff table that was
// empty: each found by its origin, else by its name with an empty first
// name (which receives the origin), else created with its function when
// the table of functions has it, and logins of its own never set.
class TGestionnaireArticlesInitiauxPersonnelStocke : public TGestionnaireArticlesInitiaux
{
  XI_DECLARER_CLASSE(TGestionnaireArticlesInitiauxPersonnelStocke, TGestionnaireArticlesInitiaux)

  explicit TGestionnaireArticlesInitiauxPersonnelStocke(TXiPersonnel* ATable) : FTable(ATable) {}

  void CreerArticlesSiVide(Integer ANbArticlesAvant) override;

  // The rows that could not be made, one text each.
  const std::vector<String>& Erreurs() const { return FErreurs; }
  std::vector<String> PrendreErreurs() override { return std::exchange(FErreurs, {}); }

private:
  TXiPersonnel* FTable;
  std::vector<String> FErreurs;
};

// Turns an inspector's name as older teacher records held it ("NOM
// Prénom") into the number of an inspector, found by its names compared
// without accents or case, else created. Owned by the converter dictionary
// ("InspecteurORVOAvantFenmor").
class TConvertisseurInspecteurPedagogique : public TObjetInterfacable
{
  XI_DECLARER_CLASSE(TConvertisseurInspecteurPedagogique, TObjetInterfacable)

  explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

  // 0 for a name of blanks alone or when the inspector cannot be made.
  void ConvertirDepuisNom(const String& ANomInspecteur, Cardinal& ANumeroInspecteur);

  // The inspectors that could not be created, one text each.
  const std::vector<String>& Erreurs() const { return FErreurs; }

private:
  TBaseXi* FBaseXi;
  std::vector<String> FErreurs;
};

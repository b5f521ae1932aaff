#include "invocation/basefile/NetFormatters_Fen.h"

#include <array>

namespace {

using R = TypeReconnaissanceFichier;
using V = TypeEmplacementVersion;

// --- Sections renamed since older files ---

constexpr TypeRenommageNetDonnee cRenommagesORVOAvant16[] = {
  {u"ABSENCE", u"ABSENCERESSOURCE"},
  {u"COURRIERENVOYE", u"LETTREENVOYEE"},
  {u"ETABLISSEMENT", u"ETABLISSEMENTORVOAVANTFENMOR"},
  {u"ETABLISSEMENTVS", u"ETABLISSEMENTVSORVOAVANTFENMOR"},
  {u"MOTIFABSENCE", u"MOTIFABSENCERESSOURCE"},
  {u"MOTIFSORTIE", u"MOTIFDESORTIE"},
  {u"PERIODE", u"PERIODECALENDRIER"},
  {u"PERIODESESSIONCONSEIL", u"PERIODENOTATION"},
  {u"REGIME", u"REGIMEELEVE"},
  {u"RELATIONALTERNANCEPERIODECALENDRIER", u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
  {u"RELATIONSERVICEMATIEREMEF", u"RELATIONSERVICEPREVISIONNELMATIEREMEF"},
  {u"SMS", u"SMSENVOYE"},
  {u"WINSAISIEPRECISION", u"SAISIEPRECISION"},
  {u"LETTRETYPE", u"LETTRETYPE"},
  {u"RELATIONPROFPOLEDISCIPLINAIRE", u"RELATIONPROFPOLEDISCIPLINAIRE"},
};

constexpr TypeRenommageNetDonnee cRenommagesORVOAvant20[] = {
  {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
  {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
  {u"RELATIONABSENCEPROF", u"RELATIONABSENCERESSOURCEPROF"},
  {u"PRESIDENTCONSEIL", u"PRESIDENTCONSEILORVOAVANTFENMOR"},
};

constexpr TypeRenommageNetDonnee cRenommagesDlmAvant12[] = {
  {u"ABSENCE", u"ABSENCEELEVE"},
  {u"ABSENCEPROFESSEUR", u"ABSENCERESSOURCE"},
  {u"ACTIONDESUIVI", u"MEDIA"},
  {u"CONSTROLEDEMIPENSION", u"CONTROLEDEMIPENSION"},
  {u"COURRIERENVOYE", u"LETTREENVOYEE"},
  {u"ETABLISSEMENT", u"ETABLISSEMENTDlmAVANTFENMOR"},
  {u"MOTIFABSENCE", u"MOTIFABSENCEELEVE"},
  {u"MOTIFABSENCEPROFESSEUR", u"MOTIFABSENCERESSOURCE"},
  {u"PERIODE", u"PERIODENOTATION"},
  {u"RELATIONAGENTDISCIPLINE", u"RELATIONINSPECTEURDISCIPLINE"},
  {u"RELATIONCOURSPROFESSEUR", u"RELATIONCOURSRESSOURCE"},
  {u"RELATIONDOSSIERINFOMEDICALE", u"RELATIONDOSSIERINFOMEDICAL"},
  {u"RELATIONETABLISSEMENTACCUEILLV1", u"RELATIONETABLISSEMENTLV1"},
  {u"RELATIONNIVEAUPERIODE", u"RELATIONNIVEAUPERIODENOTATION"},
  {u"RELATIONOPTIONETABLISSEMENTACCUEIL", u"RELATIONOPTIONETABLISSEMENT"},
  {u"RELATIONORIENTATIONETABLISSEMENTACCUEIL", u"RELATIONORIENTATIONETABLISSEMENT"},
  {u"RELATIONPERIODECLASSE", u"RELATIONPERIODENOTATIONCLASSE"},
  {u"RELATIONPERIODEELEVE", u"RELATIONPERIODENOTATIONELEVE"},
  {u"RELATIONPERIODESERVICE", u"RELATIONPERIODENOTATIONSERVICE"},
  {u"RELATIONSPECIALITEETABLISSEMENTACCUEIL", u"RELATIONSPECIALITEETABLISSEMENT"},
  {u"SMS", u"SMSENVOYE"},
  {u"SUIVIS", u"SUIVIABSENCERETARD"},
  {u"BASESPROFESSEURS", u"BASESPROFESSEURS"},
  {u"CLASSE", u"CLASSE"},
  {u"NIVEAU", u"NIVEAU"},
  {u"OFFREDESTAGE", u"OFFREDESTAGE"},
  {u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONEXAMENSCOLAIREMETAMATIERE"},
  {u"SESSIONDESTAGE", u"SESSIONDESTAGE"},
};

constexpr TypeRenommageNetDonnee cRenommagesDlmAvant20[] = {
  {u"RELATIONMATIEREMEF", u"RELATIONMATIEREMEFGEP"},
  {u"LIEU", u"LIEUDlmAVANTFENMOR"},
  {u"COMMENTAIREORIENTATION", u"COMMENTAIREORIENTATIONDlmAVANTFENMOR"},
  {u"INTERNETRELATIONEVENEMENTCLASSE", u"INTERNETRELATIONEVENEMENTCLASSEDlmAVANTFENMOR"},
  {u"INTERNETRELATIONEVENEMENTGROUPE", u"INTERNETRELATIONEVENEMENTGROUPEDlmAVANTFENMOR"},
  {u"INTERNETRELATIONEVENEMENTPROFESSEUR", u"INTERNETRELATIONEVENEMENTPROFESSEURDlmAVANTFENMOR"},
  {u"RELATIONGROUPEELEVE", u"RELATIONGROUPEELEVEDlmAVANTFENMOR"},
  {u"RELATIONCLASSEELEVE", u"RELATIONCLASSEELEVEDlmAVANTFENMOR"},
  {u"RELATIONSESSIONDESTAGECLASSE", u"RELATIONSESSIONDESTAGERESSOURCE"},
};

constexpr TypeListeRenommages cRenommagesORVO[] = {{16, cRenommagesORVOAvant16}, {20, cRenommagesORVOAvant20}};
constexpr TypeListeRenommages cRenommagesDlm[] = {{12, cRenommagesDlmAvant12}, {20, cRenommagesDlmAvant20}};

constexpr std::span<const TypeListeRenommages> cAucunRenommage{};

// Shorthand for the rows: the database family (header at 0, version in it).
constexpr TInfoNetFormatter Base(const char16_t* ANom, TClasseNetFormatter AParent, R AReconnaissance, Word ASignature,
                                 Byte ACodeProduit, Boolean AAnsi, Boolean AGestionEnteteNetBase,
                                 std::span<const TypeListeRenommages> ARenommages)
{
  return {
    ANom, AParent, AReconnaissance, ASignature, 0, ACodeProduit, AAnsi, AGestionEnteteNetBase, true, V::evNetVersion, 0,
    276,  4,       ARenommages};
}

// The classes that only recognise a file: no section is read.
constexpr TInfoNetFormatter Reconnaissance(const char16_t* ANom, R AReconnaissance, Word ASignature,
                                           Byte ADecalageAncienEnTete, Byte ACodeProduit, V AEmplacement,
                                           Word ADebutBloc, Word ATailleBloc, Word ADecalageDansBloc)
{
  return {ANom,  &cNetFormatter, AReconnaissance, ASignature,  ADecalageAncienEnTete, ACodeProduit,   true, false,
          false, AEmplacement,   ADebutBloc,      ATailleBloc, ADecalageDansBloc,     cAucunRenommage};
}

} // namespace

// clang-format off
const TInfoNetFormatter cNetFormatter{u"TNetFormatter", nullptr, R::rfAucune, 0, 0, 0, false, false, false,
                                      V::evNetVersion, 0, 276, 4, cAucunRenommage};
const TInfoNetFormatter cNetDatabaseFormatter =
  Base(u"TNetDatabaseFormatter", &cNetFormatter, R::rfSignature, 0, 0, false, true, cAucunRenommage);
const TInfoNetFormatter cCustomNetDataBaseFormatterFen =
  Base(u"TCustomNetDataBaseFormatterFen", &cNetDatabaseFormatter, R::rfSignature, 0, 1, false, true, cAucunRenommage);
const TInfoNetFormatter cCustomNetDataBaseFormatterORVO =
  Base(u"TCustomNetDataBaseFormatterORVO", &cNetDatabaseFormatter, R::rfSignature, 0, 2, false, true, cRenommagesORVO);
const TInfoNetFormatter cCustomNetDataBaseFormatterDlm =
  Base(u"TCustomNetDataBaseFormatterDlm", &cNetDatabaseFormatter, R::rfSignature, 0, 3, false, true, cRenommagesDlm);

const TInfoNetFormatter cNetFormatterFen22 =
  Base(u"TNetFormatterFen22", &cCustomNetDataBaseFormatterFen, R::rfSignature, 0x1653, 1, false, true, cAucunRenommage);
const TInfoNetFormatter cWinFormatterORVO14 =
  Base(u"TWinFormatterORVO14", &cCustomNetDataBaseFormatterORVO, R::rfSignature, 0x0D0B, 2, true, false, cRenommagesORVO);
const TInfoNetFormatter cWinFormatterORVO15 =
  Base(u"TWinFormatterORVO15", &cCustomNetDataBaseFormatterORVO, R::rfSignature, 0x0D0C, 2, true, true, cRenommagesORVO);
const TInfoNetFormatter cWinFormatterORVO16 =
  Base(u"TWinFormatterORVO16", &cCustomNetDataBaseFormatterORVO, R::rfSignature, 0x1045, 2, false, true, cRenommagesORVO);
const TInfoNetFormatter cDlmFormatterDlmMonoFichier =
  Base(u"TDlmFormatterDlmMonoFichier", &cCustomNetDataBaseFormatterDlm, R::rfSignature, 0x0B50, 3, false, true, cRenommagesDlm);

const TInfoNetFormatter cWinFormatterORVO10 =
  Reconnaissance(u"TWinFormatterORVO10", R::rfSignature, 0xBDED, 0, 2, V::evNetVersion, 20, 276, 0);
const TInfoNetFormatter cWinFormatterORVOAvant10 =
  Reconnaissance(u"TWinFormatterORVOAvant10", R::rfSignature, 0xFFFF, 0, 2, V::evMots, 2, 8, 0);
const TInfoNetFormatter cDlmFormatterFichierDlm =
  Reconnaissance(u"TDlmFormatterFichierDlm", R::rfSignature, 0xFF00, 0, 3, V::evNetVersion, 0, 276, 4);
const TInfoNetFormatter cDlmFormatterFichierDlmAgrege =
  Reconnaissance(u"TDlmFormatterFichierDlmAgrege", R::rfSignature, 0xFFF0, 0, 3, V::evNetVersion, 0, 316, 4);
const TInfoNetFormatter cDlmFormatterFichierDlmAncien =
  Reconnaissance(u"TDlmFormatterFichierDlmAncien", R::rfAncienEnTete, 0, 0, 3, V::evMots, 0, 8, 0);
const TInfoNetFormatter cDlmFormatterDalmireAncienMonoFichier =
  Reconnaissance(u"TDlmFormatterDalmireAncienMonoFichier", R::rfSignatureEtAncienEnTete, 0xFFFF, 4, 3, V::evMots, 4, 8, 0);
// clang-format on

void TListeNetFormatterClassFen::DeclarerFormatters()
{
  FClasseCourante = &cNetFormatterFen22;
  // Both old formats that begin with FFFF are told apart by the old-header
  // test at offset 4: the class that needs it is asked first, otherwise it
  // could never be chosen.
  FClasses = {&cNetFormatterFen22,
              &cWinFormatterORVO10,
              &cDlmFormatterDalmireAncienMonoFichier,
              &cWinFormatterORVOAvant10,
              &cWinFormatterORVO14,
              &cWinFormatterORVO15,
              &cWinFormatterORVO16,
              &cDlmFormatterFichierDlm,
              &cDlmFormatterFichierDlmAgrege,
              &cDlmFormatterFichierDlmAncien,
              &cDlmFormatterDlmMonoFichier};
}

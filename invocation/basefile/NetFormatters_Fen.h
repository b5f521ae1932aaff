// The formatter classes of base files, one row each, and the list of the
// school base. New files are written by the current class; the others
// read files of older versions and of the sibling products, or only
// recognise a file too old to read so that it is refused precisely.
#pragma once

#include "invocation/basefile/ListeNetFormatterClass.h"
#include "invocation/basefile/NetFormatter.h"

// The abstract classes: the root, the database formatter and each
// product's family.
extern const TInfoNetFormatter cNetFormatter;
extern const TInfoNetFormatter cNetDatabaseFormatter;
extern const TInfoNetFormatter cCustomNetDataBaseFormatterFen;
extern const TInfoNetFormatter cCustomNetDataBaseFormatterORVO;
extern const TInfoNetFormatter cCustomNetDataBaseFormatterDlm;

// The school platform's current class.
extern const TInfoNetFormatter cNetFormatterFen22;
// The timetable product's files.
extern const TInfoNetFormatter cWinFormatterORVO14;
extern const TInfoNetFormatter cWinFormatterORVO15;
extern const TInfoNetFormatter cWinFormatterORVO16;
extern const TInfoNetFormatter cWinFormatterORVO10;
extern const TInfoNetFormatter cWinFormatterORVOAvant10;
// The sibling grades product's files.
extern const TInfoNetFormatter cDlmFormatterDlmMonoFichier;
extern const TInfoNetFormatter cDlmFormatterFichierDlm;
extern const TInfoNetFormatter cDlmFormatterFichierDlmAgrege;
extern const TInfoNetFormatter cDlmFormatterFichierDlmAncien;
extern const TInfoNetFormatter cDlmFormatterDalmireAncienMonoFichier;

class TListeNetFormatterClassFen : public TListeNetFormatterClass
{
  XI_DECLARER_CLASSE(TListeNetFormatterClassFen, TListeNetFormatterClass)

  TListeNetFormatterClassFen() = default;

protected:
  void DeclarerFormatters() override;
};

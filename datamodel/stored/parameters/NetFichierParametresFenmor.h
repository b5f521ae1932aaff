// The parameter section of a school base file: the blocks one after the
// other, each by its serialiser, in a fixed order, then the teacher
// edition's block when the base is of that edition. Refuses parameters
// written by a later version; the timetabling product's files are read in
// the order (from 16 up to 20) or the flat layout (below 16) of their
// version.
#pragma once

#include "datamodel/stored/parameters/NetDonneeParametresBaseFen.h"

#include <vector>

XI_DECLARER_RS(RS_ErreurLectureParametresBase, u"Erreur lors de la lecture des paramètres de la base");
XI_DECLARER_RS(RS_ErreurLectureParametres, u"Erreur de lecture des paramètres");

class TNetFichierParametresFenmor : public TObject
{
  XI_DECLARER_CLASSE(TNetFichierParametresFenmor, TObject)

  static constexpr const Char* ExtensionParDefaut = u".orvo";

  // The item is not owned.
  explicit TNetFichierParametresFenmor(TNetDonneeParametresBaseFen* AParametres);
  ~TNetFichierParametresFenmor() override;

  // The tags written now, in their order.
  static const std::vector<String>& OrdreCourant();
  // The order of files from 16 up to 20.
  static const std::vector<String>& OrdreAvant20();

  // AVersionLue: the file's version; AVersionProgramme: this program's.
  // A later version (on three numbers; on two for a base of the teacher
  // edition, whose updates never change its layout) raises
  // EExceptionAbandonLectureVersionUlterieure before any block is read.
  // The version read goes to the property block. A block that fails
  // raises EExceptionLectureFichier "Erreur lors de la lecture des
  // paramètres de la base: <its message>"; that block keeps its values,
  // the blocks read before it keep theirs.
  void LireParametres(IFormatterTypesSimples& F, const TypeVersion& AVersionLue, const TypeVersion& AVersionProgramme);
  void EcrireParametres(IFormatterTypesSimples& F);

protected:
  virtual void LireBlocsParametres(IFormatterTypesSimples& F);
  void LireBlocs(IFormatterTypesSimples& F, const std::vector<String>& AOrdre);
  // The current order, then the teacher edition's block.
  void LireBlocsCourants(IFormatterTypesSimples& F);

  TNetDonneeParametresBaseFen* Parametres() const { return FParametres; }

private:
  TNetDonneeParametresBaseFen* FParametres;
};

// The timetable client's file: from 16 up to 20 the older order; below 16
// the flat layout, a short one refused with "Erreur de lecture des
// paramètres" (the blocks keep what was read).
class TNetFichierParametresORVO : public TNetFichierParametresFenmor
{
  XI_DECLARER_CLASSE(TNetFichierParametresORVO, TNetFichierParametresFenmor)

  using TNetFichierParametresFenmor::TNetFichierParametresFenmor;

protected:
  void LireBlocsParametres(IFormatterTypesSimples& F) override;
};

// The stored forms of the courses table: the current layout, the two
// layouts of the timetabling product before the shared platform and the
// grades product's layout before 20; the upkeep of each course's father
// and of the highest course identifier while courses are read or changed;
// and the two repairs of the courses of grades-product bases before 22
// (co-teaching, week domains).
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "datamodel/values/GenreRessource.h"
#include "foundation/runtime/ChaineRessource.h"

#include <vector>

XI_DECLARER_RS(RS_ConversionDomaineCoursImpossible_D_S, u"Cours (IDENT = %d) non converti : %s");
XI_DECLARER_RS(RS_ConversionDomaineRelationImpossible_D_S, u"Relation cours-ressource (IDENT = %d) non convertie : %s");
XI_DECLARER_RS(RS_ConversionDomaineCoursSansTables, u"Conversion des domaines des cours : tables absentes de la base");
XI_DECLARER_RS(RS_ConversionDomaineCoursSansAnnee,
               u"Conversion des domaines des cours : paramètres de l'année absents");
XI_DECLARER_RS(RS_CoEnseignementNonEnregistre_D_S, u"Co-enseignement du cours (IDENT = %d) non enregistré : %s");

// The course status of older grades-product bases.
enum TypeOldStatutCours : Byte
{
  CoursNormal,
  CoursAnnule,
  CoursRemplacement,
  CoursPermanence
};

// Any value outside the older statuses is a normal course.
TypeStatutCours ConvertirOldStatutCours(Byte AStatut);

// TNetCours.
const TypeDispositionStockee& DispositionCours();
// TNetCoursORVOAvantFenmor: no ORVO ident, no roll-call weeks; the
// president of a council course.
const TypeDispositionStockee& DispositionCoursORVOAvantFenmor();
// TNetCoursORVOAvant1600: the same without the yellow lock.
const TypeDispositionStockee& DispositionCoursORVOAvant1600();
// TNetCoursDlmAvant20_0_0.
const TypeDispositionStockee& DispositionCoursDlmAvant20_0_0();

// TInstanciateurCours: section "COURS", from 20.0.0.0 in platform bases;
// the repairs of grades-product bases before 22.
const TypeInstanciateurStocke& InstanciateurCours();

// --- The presidents of council courses (older timetable bases) ---

// The converter registered under this name, when it offers
// IPresidentsCoursConseil, is told of each council course's president.
inline constexpr StringView cNomConvertisseurPresidentsConseil = u"PresidentConseilORVOAvantFenmor";

struct IPresidentsCoursConseil : virtual IInterface
{
  static constexpr TGUID IID = "{5F0E4B1C-7A8D-4C2E-9B61-3D2A8E4F1C07}"_guid;

  // Idents as stored: the old president's, the course's.
  virtual void EnregistrerPresidentCours(Cardinal AIdentPresident, Cardinal AIdentCours) = 0;

protected:
  ~IPresidentsCoursConseil() = default;
};

// Nothing for a president of 0 or without that converter.
void EnregistrerPresidentCours(TNetTableStockee& ANetTable, Cardinal AIdentPresident, Cardinal AIdentCours);

// --- Repairs of grades-product bases before 22 ---

inline constexpr StringView cNomConvertisseurCoEnseignementCours = u"MAJCoEnseignementCoursAvantDlm22";
inline constexpr StringView cNomConvertisseurDomaineCours = u"MAJDomaineCoursAvantDlm22";

// After the whole base: a course with two different teachers or more is
// co-taught. A course that cannot be written is reported; the others are
// still done.
class TConvertisseurMAJCoEnseignementCoursAvantDlm22 : public TObjetInterfacable,
                                                       public virtual IConvertisseurPostLecture
{
  XI_DECLARER_CLASSE(TConvertisseurMAJCoEnseignementCoursAvantDlm22, TObjetInterfacable)

  explicit TConvertisseurMAJCoEnseignementCoursAvantDlm22(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}

  void ExecuterPostLecture(Intf<IErreur>& AErreur) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TBaseXi* FBase;
};

// Once both the cancellations and the course-resource relations are read
// (its second run): a normal course takes the whole year, the weeks it
// lacked becoming a cancellation; a replacement, cancelled or study course
// may be placed on its own weeks only; each relation takes its course's
// weeks. Course by course: a course whose cancellation or write is refused
// is left as it was (its cancellation undone) and reported, and the others
// are still converted; the failures are raised together at the end.
class TConvertisseurDomaineCoursAvantDlm22 : public TObjetInterfacable, public virtual IConvertisseurPostTable
{
  XI_DECLARER_CLASSE(TConvertisseurDomaineCoursAvantDlm22, TObjetInterfacable)

  explicit TConvertisseurDomaineCoursAvantDlm22(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}

  void ExecuterPostTable(TClass AClasseTable) override;
  Integer NombreAppels() const { return FAppels; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  void Convertir(std::vector<String>& AErreurs);

  TBaseXi* FBase;
  Integer FAppels = 0;
};

// The partial bases generated for each teacher, and what was written out
// and read back with them.
#pragma once

#include "datamodel/resources/Professeur.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

enum TypeVecteurBaseProfesseur : Byte
{
  VBP_Aucun,
  VBP_Email,
  VBP_Disquette
};
XI_DECRIRE_ENUMERATION(TypeVecteurBaseProfesseur, u"VBP_Aucun", u"VBP_Email", u"VBP_Disquette")

enum TypeGenreImportExport : Byte
{
  ImportBaseProfesseur,
  ExportBaseProfesseur
};
XI_DECRIRE_ENUMERATION(TypeGenreImportExport, u"ImportBaseProfesseur", u"ExportBaseProfesseur")

struct TypeNbInfosRecuperees
{
  Cardinal NbDevoirs = 0;
  Cardinal NbNotes = 0;
  Cardinal NbAppreciations = 0;
  Cardinal NbOrientationsEleve = 0;
  TDateTime Date = 0;
  String NomExecuteur;
};

const TDescriptionRecord& DecrireRecord(const TypeNbInfosRecuperees*);

struct TypeBasesProfesseurs
{
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  // Indexed by TypeGenreImportExport.
  TypeNbInfosRecuperees InfosRecuperees[2];
};

const TDescriptionRecord& DecrireRecord(const TypeBasesProfesseurs*);

class TXiBasesProfesseurs : public TXiFen<TypeBasesProfesseurs>
{
  XI_DECLARER_CLASSE(TXiBasesProfesseurs, TXiFen<TypeBasesProfesseurs>)

  explicit TXiBasesProfesseurs(TXiProfesseur* AProfesseurs);

  TCardinalDynArray BasesDuProfesseur(Cardinal AProfesseur);

  // Unique: one base per generation and export date.
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurGenerationExport;
  // The latest import first.
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseurImport;
  TIndexComparaison<TypeBasesProfesseurs>* IndexProfesseur;
};

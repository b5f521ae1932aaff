// The staff functions, each of a kind. Declared here as far as the staff
// table needs it; the people model completes it.
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

enum TypeGenreFonctionPersonnel : Byte
{
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Administratif,
  FP_Encadrement,
  FP_Autre
};
XI_DECRIRE_ENUMERATION(TypeGenreFonctionPersonnel, u"FP_Aucune", u"FP_Direction", u"FP_VieScolaire",
                       u"FP_Administratif", u"FP_Encadrement", u"FP_Autre")

struct TypeFonctionPersonnel
{
  Cardinal Ident = 0;
  String Nom;
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};

const TDescriptionRecord& DecrireRecord(const TypeFonctionPersonnel*);

class TXiFonctionPersonnel : public TXiFen<TypeFonctionPersonnel>
{
  XI_DECLARER_CLASSE(TXiFonctionPersonnel, TXiFen<TypeFonctionPersonnel>)

  TXiFonctionPersonnel();

  // Exactly that name; 0 when none.
  Cardinal FonctionDeNom(const String& ANom);
  // The row exists and is of a kind that receives the parents' information.
  Boolean EstGenreFonctionAdmis(Cardinal ANumero) const;

  TIndexComparaison<TypeFonctionPersonnel>* IndexNom;
};

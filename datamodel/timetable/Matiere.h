// The subjects taught in the school: code, labels, colour, discipline and
// meta-subject, default group size and three flags. One row is protected:
// the blank subject (empty label and code), which stands for no subject
// wherever a subject may not be 0.
#pragma once

#include "datamodel/timetable/Discipline.h"
#include "datamodel/timetable/MetaMatiere.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/Couleur.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

#include <functional>
#include <utility>
#include <vector>

struct TypeMatiere
{
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  TColor CouleurMatiere = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal EffectifParGroupe = 0;
  Boolean EstExtraite = false;
  Boolean EstSpecialite = false;
  Boolean EstLVE = false;
};

const TDescriptionRecord& DecrireRecord(const TypeMatiere*);

// The default group size of a new subject: the forecast block's, read when
// a subject is prepared.
using TFonctionEffectifParGroupe = std::function<Cardinal()>;
inline constexpr Cardinal cEffectifParGroupeParDefaut = 15;

// Lines of a list of labels, each with the subject's number.
using TListeLibellesNumeros = std::vector<std::pair<String, Cardinal>>;

class TXiMatiere_Base : public TXiFen<TypeMatiere>
{
  XI_DECLARER_CLASSE(TXiMatiere_Base, TXiFen<TypeMatiere>)

  static constexpr Integer cReserveMatiereVide = 0;

  // Without a group-size source, new subjects take 15.
  TXiMatiere_Base(TFonctionEffectifParGroupe AEffectifParGroupe, TXiDiscipline* ADisciplines,
                  TXiMetaMatiere* AMetaMatieres);

  TIndexComparaison<TypeMatiere>* IndexLibelleCode;
  TIndexComparaison<TypeMatiere>* IndexCode;
  TIndexComparaison<TypeMatiere>* IndexCouleur;
  TIndexComparaison<TypeMatiere>* IndexExtraite;
  TIndexComparaison<TypeMatiere>* IndexMetaMatiere;
  TIndexComparaison<TypeMatiere>* IndexDiscipline;

protected:
  TFonctionEffectifParGroupe FEffectifParGroupe;
  TXiDiscipline* FDisciplines;
  TXiMetaMatiere* FMetaMatieres;
};

class TXiMatiere : public TXiMatiere_Base
{
  XI_DECLARER_CLASSE(TXiMatiere, TXiMatiere_Base)

  using TXiMatiere_Base::TXiMatiere_Base;

  void DefautContenu(TypeMatiere& AContenu) override;

  // 0 while the initial articles have not run.
  Cardinal MatiereVide() const { return NumeroReserve(cReserveMatiereVide); }
  void NoterMatiereVide(Cardinal ANumero) { NoterReserve(cReserveMatiereVide, ANumero); }

  // Exactly that label and code (the index ignores case); 0 when none.
  Cardinal MatiereDeLibelleCode(const String& ALibelle, const String& ACode);
  TCardinalDynArray MatieresDeLaDiscipline(Cardinal ADiscipline);
  TCardinalDynArray MatieresDeLaMetaMatiere(Cardinal AMetaMatiere);
  // Both label and code empty: the blank subject's key.
  static Boolean EstContenuVide(const TypeMatiere& AContenu)
  {
    return AContenu.Libelle.empty() && AContenu.Code.empty();
  }
  Integer NombreMatieresReelles() const;
  // By label then code, the blank subject left out.
  TCardinalDynArray MatieresReelles(Boolean ASeulementExtraites);
  Integer NombreMatieresExtraites();
  void RemplirListeLibelles(TListeLibellesNumeros* AListe);
  // True when written.
  Boolean SetEstExtrait(Cardinal ANumero, Boolean AValeur);
  Boolean SetEstExtraitTous(Boolean AValeur);

  Boolean EstMatiereExtraite(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeMatiere::EstExtraite); }
  Boolean EstMatiereLVE(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeMatiere::EstLVE); }
  Boolean EstMatiereLV1(Cardinal ANumero);
  Cardinal MetaMatiereDeLaMatiere(Cardinal ANumero) const
  {
    return ValeurChamp(ANumero, &TypeMatiere::NumeroMetaMatiere);
  }
  String CodeMatiere(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeMatiere::Code); }
  String LibelleMatiere(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeMatiere::Libelle); }
  // "code - label" with the code when asked and not empty.
  String LibelleMatiereAvecCode(Cardinal ANumero, Boolean AAvecCode) const;
  // "..." when AMaximum is not 0 and the list is longer.
  String LibellesMatieres(TTableauOuvert<Cardinal> ANumeros, Integer AMaximum, StringView ASeparateur) const;
  // Silver for a missing subject.
  TColor CouleurDeLaMatiere(Cardinal ANumero) const;
};

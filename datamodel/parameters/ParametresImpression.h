// The printing options of the report cards and transcripts that the sibling
// grades product prints from the same base; this program keeps and forwards
// them.
#pragma once

#include "datamodel/parameters/DescriptionParametres.h"
#include "foundation/containers/EnsembleBits.h"

// The situations of a grading service that the printing consults: absent,
// not graded, exempted, unfit, not handed in, no grading at all, no
// assignment, zero coefficient and, on report cards, no appraisal.
// A set's member is the option's value (set.Contient(OISR_Dispense)).
enum TypeOptionImpressionServiceReleve : Byte
{
  OISR_Absent,
  OISR_NonNote,
  OISR_Dispense,
  OISR_Inapte,
  OISR_NonRendu,
  OISR_AucuneNotation,
  OISR_SansDevoir,
  OISR_CoeffNul
};
enum TypeOptionImpressionServiceBulletin : Byte
{
  OISB_Absent,
  OISB_NonNote,
  OISB_Dispense,
  OISB_Inapte,
  OISB_NonRendu,
  OISB_AucuneNotation,
  OISB_SansDevoir,
  OISB_CoeffNul,
  OISB_SansAppreciation
};
using TypeOptionsImpressionServiceReleve = TEnsembleBits<Byte, OISR_CoeffNul + 1>;
using TypeOptionsImpressionServiceBulletin = TEnsembleBits<Word, OISB_SansAppreciation + 1>;

template <class S>
struct TypeParamImpService
{
  S OptionsService;
  S OptionsSousService;
  Boolean ImprimerAnnotation = true;

  friend bool operator==(const TypeParamImpService&, const TypeParamImpService&) = default;
};
using TypeParamImpServicesReleve = TypeParamImpService<TypeOptionsImpressionServiceReleve>;
using TypeParamImpBulletin = TypeParamImpService<TypeOptionsImpressionServiceBulletin>;

class TParametresImpression : public TParametresDecrits<TParametresImpression>
{
  XI_DECLARER_CLASSE(TParametresImpression, TParametresDecrits<TParametresImpression>)

  enum : Cardinal
  {
    iImprimerMoyenneGenerale = 0,
    iImpressionAlarmeSurNombrePages = 1,
    iImpressionSeuilAlarmeSurNombrePages = 2,
    iParamImpServicesReleve = 3,
    iParamImpBulletin = 4
  };

  TParametresImpression() = default;

  static const TDescriptionParametres<TParametresImpression>& Description();

  void InitialiserParDefaut() override;
  void AppliquerModification(Cardinal AIndice, const TDictionnaireParametres& AParametres) override;
  Boolean MemesValeurs(const TParametresImpression& AAutre) const;

  void ModifierImprimerMoyenneGenerale(Boolean AValeur);
  void ModifierImpressionAlarmeSurNombrePages(Boolean AValeur);
  void ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal AValeur);
  // Sets as Cardinals: one byte for transcripts, two for report cards.
  void ModifierParamImpServicesReleve(Boolean AImprimerAnnotation, Cardinal AOptionsService,
                                      Cardinal AOptionsSousService);
  void ModifierParamImpBulletin(Boolean AImprimerAnnotation, Cardinal AOptionsService, Cardinal AOptionsSousService);

  const TypeParamImpServicesReleve& ParamImpServicesReleve() const { return FParamImpServicesReleve; }
  const TypeParamImpBulletin& ParamImpBulletin() const { return FParamImpBulletin; }
  Cardinal ImpressionSeuilAlarmeSurNombrePages() const { return FImpressionSeuilAlarmeSurNombrePages; }

private:
  Boolean FImprimerMoyenneGenerale = true;
  Boolean FImpressionAlarmeSurNombrePages = false;
  Cardinal FImpressionSeuilAlarmeSurNombrePages = 100;
  TypeParamImpServicesReleve FParamImpServicesReleve;
  TypeParamImpBulletin FParamImpBulletin;
};

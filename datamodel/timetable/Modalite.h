// The teaching modalities: a code and a label, tied to a modality of the
// ministry's tables. The empty modality and the default modality ("CG") are
// protected.
#pragma once

#include "datamodel/timetable/ModaliteGEP.h"
#include "datamodel/timetable/TableFen.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/runtime/Types.h"

enum TypeOrigineCreationModalite : Byte
{
  OCMod_Utilisateur,
  OCMod_Vide,
  OCMod_Pre_CG
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationModalite, u"OCMod_Utilisateur", u"OCMod_Vide", u"OCMod_Pre_CG")

struct TypeModalite
{
  Cardinal Ident = 0;
  TypeOrigineCreationModalite OrigineCreation = OCMod_Utilisateur;
  Cardinal NumeroModaliteGEP = 0;
  String Code;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeModalite*);

class TXiModalite : public TXiFen<TypeModalite>
{
  XI_DECLARER_CLASSE(TXiModalite, TXiFen<TypeModalite>)

  static constexpr Integer cReserveModaliteVide = 0;
  static constexpr Integer cReserveModaliteParDefaut = 1;

  explicit TXiModalite(TXiModaliteGEP* AModalitesGEP);

  void DefautContenu(TypeModalite& AContenu) override;

  Cardinal ModaliteVide() const { return NumeroReserve(cReserveModaliteVide); }
  Cardinal ModaliteParDefaut() const { return NumeroReserve(cReserveModaliteParDefaut); }
  void NoterModaliteVide(Cardinal ANumero) { NoterReserve(cReserveModaliteVide, ANumero); }
  void NoterModaliteParDefaut(Cardinal ANumero) { NoterReserve(cReserveModaliteParDefaut, ANumero); }

  // The protected modality of that origin; 0 for OCMod_Utilisateur.
  Cardinal ModaliteDOrigine(TypeOrigineCreationModalite AOrigine);
  TCardinalDynArray ModalitesDeModaliteGEP(Cardinal AModaliteGEP);
  Cardinal PremiereModaliteDeModaliteGEP(Cardinal AModaliteGEP);
  Cardinal ModaliteDeCode(const String& ACode);
  String CodeModalite(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeModalite::Code); }
  String LibelleModalite(Cardinal ANumero) const { return ValeurChamp(ANumero, &TypeModalite::Libelle); }

  TIndexComparaison<TypeModalite>* IndexCode;
  TIndexComparaison<TypeModalite>* IndexModaliteGEP;
  TIndexComparaison<TypeModalite>* IndexOrigine;
};

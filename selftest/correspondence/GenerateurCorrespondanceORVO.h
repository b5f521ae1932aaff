// The timetable product's side of the developer operations over the
// abstract description, for a school base reached through a
// TAccesBaseXiFen. The client's windows do not exist yet: there is no
// selection to read (type "Inconnu", nothing selected) and no content
// dialog (GenererParGui gives the dialog's default content).
#pragma once

#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"
#include "selftest/correspondence/CorrespondanceORVO.h"

class TGenerateurCorrespondanceORVO : public TGenerateurCorrespondance
{
  XI_DECLARER_CLASSE(TGenerateurCorrespondanceORVO, TGenerateurCorrespondance)

  explicit TGenerateurCorrespondanceORVO(TAccesBaseCorrespondance* AIBase = nullptr) : TGenerateurCorrespondance(AIBase)
  {
  }

  String GetTypeSelection() override { return u"Inconnu"; }
  TypeEnsembleCardinal GetRessourcesSelection() override { return {}; }
  Possede<TCorrespondanceBaseXML> GenererParGui(StringView ATitle) override;
  Possede<TCorrespondanceBaseXML> GenererLectureNormale() override;
  Possede<TCorrespondanceBaseXML> GenererEcritureNormale() override;
  Possede<TCorrespondanceBaseXML> GenererXMLAnonyme() override;
  Possede<TInfoBaseXML> GenererInfoBase() override;
  // No base opener yet: nothing is opened, and closing leaves the base to
  // its owner.
  Boolean FermerBase() override { return true; }
  Boolean OuvrirBase(const String&) override { return false; }
  // The course numbers of the base for "Cours", nothing for other types.
  TypeEnsembleCardinal ListeRessources(StringView AType) override;
  String GetExt() override { return u".orvo"; }
  String GetNoeudRacine() override { return u"InfoORVO"; }
  String GetFiltre() override { return u"Fichier ORVO(*.orvo)|*.orvo"; }

  // Every kind of content but AvecAnonym.
  static TypeParametresXML ParametresLectureNormale();
};

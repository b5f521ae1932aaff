// The written forms of a duration: hours and minutes, hours minutes and
// seconds, decimal hours, hours and hundredths (three minutes are five
// hundredths), and a debugging form. Each formatter writes a duration and
// reads it back; a failed reading never raises but returns its error.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "foundation/time/Duree.h"
#include "invocation/results/Resultat.h"

XI_DECLARER_RS(RS_ErreurChaineEnDuree_S, u"Impossible de convertir en durée la chaîne \"%s\".");
XI_DECLARER_RS(RS_FormatDureeNegative_S, u"- %s");
XI_DECLARER_RS(RS_CaractereInattendu_SS, u"Caractère inattendu \"%0:s\" après \"%1:s\".");
XI_DECLARER_RS(RS_NombreDeMinutesIncorrect_D, u"Nombre de minutes incorrect \"%d\".");
XI_DECLARER_RS(RS_NombreDeSecondesIncorrect_D, u"Nombre de secondes incorrect \"%d\".");
XI_DECLARER_RS(RS_UniteInconnue_SSS, u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
XI_DECLARER_RS(RS_UniteInconnue_SS, u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");
XI_DECLARER_RS(RS_UniteInconnue_SSSS,
               u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".");

// The text that could not be read, then one blank and the detail when
// there is one.
class TErreurChaineEnDuree : public TErreur
{
  XI_DECLARER_CLASSE(TErreurChaineEnDuree, TErreur)

  TErreurChaineEnDuree(const String& AChaine, const String& ADetail = {});
  TErreurChaineEnDuree(const String& AChaine, const TChaineRessource& AFormatDetail,
                       std::initializer_list<TVarRec> AArguments);
};

class TCustomFormateurDuree : public TObject
{
  XI_DECLARER_CLASSE(TCustomFormateurDuree, TObject)

  // NaN and infinite durations give an empty text.
  virtual String DureeEnChaine(const TypeDuree& ADuree) const = 0;
  // None on success; on failure the error, ADuree being NaN.
  virtual Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const = 0;

  TypeDuree ChaineEnDureeDef(StringView AChaine, const TypeDuree& ADefaut) const;
  // A failure raises Exception with the error's message.
  TypeDuree ChaineEnDuree(StringView AChaine) const;

protected:
  TCustomFormateurDuree() = default;
};

// "1h30", "1 234h05": the hours grouped by threes with the separator given.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree
{
  XI_DECLARER_CLASSE(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)

  TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures, const String& AUniteMinutes,
                                   const String& ASeparateurMilliers);

  String DureeEnChaine(const TypeDuree& ADuree) const override;
  Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const override;

private:
  String FUniteHeures;
  String FUniteMinutes;
  String FSeparateurMilliers;
  // Sets of characters: the units and the separator in both cases.
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// "1h 05mn 30s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree
{
  XI_DECLARER_CLASSE(TFormateurDureeEnHeuresEtMinutesEtSecondes, TCustomFormateurDuree)

  TFormateurDureeEnHeuresEtMinutesEtSecondes(const String& AUniteHeures, const String& AUniteMinutes,
                                             const String& AUniteSecondes, const String& ASeparateurMilliers);

  String DureeEnChaine(const TypeDuree& ADuree) const override;
  Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const override;

private:
  String FUniteHeures;
  String FUniteMinutes;
  String FUniteSecondes;
  String FSeparateurMilliers;
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// "1,50": hours with two decimals under the user's number settings.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree
{
  XI_DECLARER_CLASSE(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)

  TFormateurDureeEnNombreDecimalDHeures() = default;

  String DureeEnChaine(const TypeDuree& ADuree) const override;
  Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const override;
};

// Decimal hours after the minutes-to-hundredths mapping: 20 minutes read
// 0,33 and 0,33 reads back as 20 minutes.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures
{
  XI_DECLARER_CLASSE(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)

  TFormateurDureeEnHeuresEtCentiemes() = default;

  String DureeEnChaine(const TypeDuree& ADuree) const override;
  Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const override;
};

// The same without trailing zeros: "1,5", "2".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes
{
  XI_DECLARER_CLASSE(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)

  TFormateurDureeEnHeuresEtCentiemesMinimise() = default;

  String DureeEnChaine(const TypeDuree& ADuree) const override;
};

// The debugging text of the foundation ("1.5 soit 1 jour 12 heures"), read
// back from its value in days.
class TFormateurDureeDebogage : public TCustomFormateurDuree
{
  XI_DECLARER_CLASSE(TFormateurDureeDebogage, TCustomFormateurDuree)

  TFormateurDureeDebogage() = default;

  String DureeEnChaine(const TypeDuree& ADuree) const override;
  Intf<IResultat> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) const override;
};

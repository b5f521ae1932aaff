// Colour sets: seven colours from the lightest to the darkest and a name.
// "Souris" is the default set, "Olive" the one every picture is drawn in.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Format.h"
#include "platform/graphics/Couleurs.h"

#include <vector>

enum class TypeEnumFlagCouleurs : Byte
{
  fcLight,
  fcLegere,
  fcClaire,
  fcMoyen1,
  fcMoyen2,
  fcFoncee,
  fcSombre
};

struct TJeuxCouleurs
{
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  String Nom;

  // The colour of a flag; any other value gives CouleurLight.
  TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const;
  // All seven colours 0: never set.
  Boolean EstVide() const;
  Boolean MemesCouleurs(const TJeuxCouleurs& AAutre) const;

  friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

XI_DECLARER_RS(RS_KwConstantesCouleurGris, u"Souris");
XI_DECLARER_RS(RS_KwConstantesCouleurTomette, u"Tomette");
XI_DECLARER_RS(RS_KwConstantesCouleurOlive, u"Olive");
XI_DECLARER_RS(RS_KwConstantesCouleurCaramel, u"Caramel");
XI_DECLARER_RS(RS_KwConstantesCouleurMenthe, u"Menthe");
XI_DECLARER_RS(RS_KwConstantesCouleurGivre, u"Givré");
XI_DECLARER_RS(RS_KwConstantesCouleurViolette, u"Violette");
XI_DECLARER_RS(RS_KwConstantesCouleurChocolat, u"Chocolat");
XI_DECLARER_RS(RS_KwConstantesCouleurNoisette, u"Noisette");
XI_DECLARER_RS(RS_KwConstantesCouleurAmande, u"Amande");
XI_DECLARER_RS(RS_KwConstantesCouleurBonbon, u"Bonbon");
XI_DECLARER_RS(RS_KwConstantesCouleurMauve, u"Mauve");
XI_DECLARER_RS(RS_KwConstantesCouleurBleuet, u"Bleuet");
XI_DECLARER_RS(RS_KwConstantesCouleurMandarine, u"Mandarine");
XI_DECLARER_RS(RS_KwConstantesCouleurPrairie, u"Prairie");
XI_DECLARER_RS(RS_KwConstantesCouleurFraise, u"Fraise");
XI_DECLARER_RS(RS_KwConstantesCouleurIris, u"Iris");
XI_DECLARER_RS(RS_KwConstantesCouleurChamois, u"Chamois");
XI_DECLARER_RS(RS_KwConstantesCouleurArdoise, u"Ardoise");
XI_DECLARER_RS(RS_KwConstantesCouleurBanquise, u"Banquise");
XI_DECLARER_RS(RS_KwConstantesCouleurAzur, u"Azur");

// The 21 built-in sets, in the order the skin manager adds them, with
// their names in the interface's current language.
std::vector<TJeuxCouleurs> JeuxCouleursPredefinis();
TJeuxCouleurs JeuCouleursSouris();
TJeuxCouleurs JeuCouleursOlive();

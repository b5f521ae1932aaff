#include "controls/skin/JeuxCouleurs.h"

namespace {
struct TypeJeuConstant
{
  const TChaineRessource* Nom;
  TColor Couleurs[7];
};

const TypeJeuConstant JeuxConstants[] = {
  {&RS_KwConstantesCouleurGris, {0xF2F2F2, 0xE5E5E5, 0xC7C7C7, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
  {&RS_KwConstantesCouleurTomette, {0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}},
  {&RS_KwConstantesCouleurOlive, {0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}},
  {&RS_KwConstantesCouleurCaramel, {0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}},
  {&RS_KwConstantesCouleurMenthe, {0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}},
  {&RS_KwConstantesCouleurGivre, {0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}},
  {&RS_KwConstantesCouleurViolette, {0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xB3508D, 0x80265D}},
  {&RS_KwConstantesCouleurChocolat, {0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}},
  {&RS_KwConstantesCouleurNoisette, {0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}},
  {&RS_KwConstantesCouleurAmande, {0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}},
  {&RS_KwConstantesCouleurBonbon, {0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}},
  {&RS_KwConstantesCouleurMauve, {0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}},
  {&RS_KwConstantesCouleurBleuet, {0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}},
  {&RS_KwConstantesCouleurMandarine, {0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}},
  {&RS_KwConstantesCouleurPrairie, {0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
  {&RS_KwConstantesCouleurFraise, {0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}},
  {&RS_KwConstantesCouleurIris, {0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}},
  {&RS_KwConstantesCouleurChamois, {0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}},
  {&RS_KwConstantesCouleurArdoise, {0xFFF0F1, 0xF2DADC, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}},
  {&RS_KwConstantesCouleurBanquise, {0xFFF7E5, 0xF2E7CE, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}},
  {&RS_KwConstantesCouleurAzur, {0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300}},
};

TJeuxCouleurs Construire(const TypeJeuConstant& AJeu)
{
  TJeuxCouleurs j;
  j.CouleurLight = AJeu.Couleurs[0];
  j.CouleurLegere = AJeu.Couleurs[1];
  j.CouleurClaire = AJeu.Couleurs[2];
  j.CouleurMoyen1 = AJeu.Couleurs[3];
  j.CouleurMoyen2 = AJeu.Couleurs[4];
  j.CouleurFoncee = AJeu.Couleurs[5];
  j.CouleurSombre = AJeu.Couleurs[6];
  j.Nom = AJeu.Nom->Charger();
  return j;
}
} // namespace

TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const
{
  switch (AFlag)
  {
  case TypeEnumFlagCouleurs::fcLegere:
    return CouleurLegere;
  case TypeEnumFlagCouleurs::fcClaire:
    return CouleurClaire;
  case TypeEnumFlagCouleurs::fcMoyen1:
    return CouleurMoyen1;
  case TypeEnumFlagCouleurs::fcMoyen2:
    return CouleurMoyen2;
  case TypeEnumFlagCouleurs::fcFoncee:
    return CouleurFoncee;
  case TypeEnumFlagCouleurs::fcSombre:
    return CouleurSombre;
  default:
    return CouleurLight;
  }
}

Boolean TJeuxCouleurs::EstVide() const
{
  return CouleurLight == 0 && CouleurLegere == 0 && CouleurClaire == 0 && CouleurMoyen1 == 0 && CouleurMoyen2 == 0 &&
         CouleurFoncee == 0 && CouleurSombre == 0;
}

Boolean TJeuxCouleurs::MemesCouleurs(const TJeuxCouleurs& AAutre) const
{
  return CouleurLight == AAutre.CouleurLight && CouleurLegere == AAutre.CouleurLegere &&
         CouleurClaire == AAutre.CouleurClaire && CouleurMoyen1 == AAutre.CouleurMoyen1 &&
         CouleurMoyen2 == AAutre.CouleurMoyen2 && CouleurFoncee == AAutre.CouleurFoncee &&
         CouleurSombre == AAutre.CouleurSombre;
}

std::vector<TJeuxCouleurs> JeuxCouleursPredefinis()
{
  std::vector<TJeuxCouleurs> r;
  for (const TypeJeuConstant& j : JeuxConstants)
    r.push_back(Construire(j));
  return r;
}

TJeuxCouleurs JeuCouleursSouris()
{
  return Construire(JeuxConstants[0]);
}

TJeuxCouleurs JeuCouleursOlive()
{
  return Construire(JeuxConstants[2]);
}

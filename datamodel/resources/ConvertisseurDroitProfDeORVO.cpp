#include "datamodel/resources/ConvertisseurDroitProfDeORVO.h"

namespace {
// The kind of a teacher profile's rights.
constexpr TypeGenreAutorisation cGenreDroitsProfil = GA_Modif;

TypeDroitsFonctionnelsORVO LireDroitsProfil(const TBytes& ADroits)
{
  TypeDroitsFonctionnelsORVO d;
  d.DepuisFormatMemoire(cGenreDroitsProfil, TByteDynArray(ADroits.begin(), ADroits.end()));
  return d;
}

TBytes EcrireDroitsProfil(TypeDroitsFonctionnelsORVO& ADroits)
{
  const TByteDynArray octets = ADroits.VersFormatMemoire(cGenreDroitsProfil);
  return TBytes(octets.begin(), octets.end());
}

// From 16.0.2.4.
void EtapeDroitsProfilP1(TypeDroitsGroupeUtilisateurs& T)
{
  if (!T.Contient(80))
  {
    T.Exclure(81);
    T.Exclure(167);
  }
  else if (T.Contient(89))
    T.Inclure(177);
  if (T.Contient(81))
  {
    T.Exclure(81);
    if (T.Contient(177))
      T.Inclure(167);
  }
  T.Exclure(168);
  T.Exclure(169);
}

// From 20.0.0.0.
void EtapeDroitsProfilP2(TypeDroitsGroupeUtilisateurs& T)
{
  if (!T.Contient(89))
    T.Exclure(178);
  T.Exclure(179);
}

// From 22.0.1.1.
void EtapeDroitsProfilP4(TypeDroitsGroupeUtilisateurs& T)
{
  if (!T.Contient(162))
  {
    T.Exclure(80);
    T.Exclure(81);
  }
  if (!T.Contient(142))
    T.Exclure(181);
  if (T.Contient(89))
    T.Exclure(185);
  else
    T.ExclurePlage(182, 187);
  if (T.Contient(168))
    T.Inclure(169);
}
} // namespace

TBytes ConvertirDroitsProfilStockes(const TypeVersion& AVersion, const TBytes& ADroits)
{
  Integer premiere = 0;
  if (AVersion == TypeVersion{16, 0, 2, 4})
    premiere = 1;
  else if (AVersion == TypeVersion{20, 0, 0, 0})
    premiere = 2;
  else if (AVersion == TypeVersion{22, 0, 0, 0})
    premiere = 3;
  else if (AVersion == TypeVersion{22, 0, 1, 1})
    premiere = 4;
  else
    return ADroits;
  // Each step reads the bytes and writes them back.
  TBytes octets = ADroits;
  for (Integer etape = premiere; etape <= 4; ++etape)
  {
    TypeDroitsFonctionnelsORVO d = LireDroitsProfil(octets);
    if (etape == 1)
      EtapeDroitsProfilP1(d.FDFTransversaux);
    else if (etape == 2)
      EtapeDroitsProfilP2(d.FDFTransversaux);
    else if (etape == 4)
      EtapeDroitsProfilP4(d.FDFTransversaux);
    octets = EcrireDroitsProfil(d);
  }
  return octets;
}

TBytes TConvertisseurDroitProfDeORVO::DroitsParDefaut(TypeOrigineCreationAutorisationProfesseur AOrigine)
{
  TypeDroitsFonctionnelsORVO d;
  d.RemplirParDefaut(AOrigine);
  return EcrireDroitsProfil(d);
}

Boolean TConvertisseurDroitProfDeORVO::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IConversionDroitProfDeORVO>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

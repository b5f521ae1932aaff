#include "datamodel/values/DroitsFonctionnels.h"

#include "foundation/runtime/DictionnaireExtensions.h"

#include <cstring>

namespace {
// A single right as a range of one.
constexpr std::pair<Integer, Integer> D(Integer ADroit)
{
  return {ADroit, ADroit};
}

Cardinal LireCardinal(const Byte* AOctets)
{
  return static_cast<Cardinal>(AOctets[0]) | static_cast<Cardinal>(AOctets[1]) << 8 |
         static_cast<Cardinal>(AOctets[2]) << 16 | static_cast<Cardinal>(AOctets[3]) << 24;
}

void EcrireCardinal(TByteDynArray& AOctets, Cardinal AValeur)
{
  for (Integer i = 0; i < 4; ++i)
    AOctets.push_back(static_cast<Byte>(AValeur >> (8 * i)));
}

// Defaults and filters per kind of authorisation.

const TypeDroitsGroupeUtilisateurs& ElementairesAdmin()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 106}, {110, 142}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& TransversauxDefautAdmin()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 118},   {120, 128}, D(133),     {136, 137},
                                              {139, 140}, {142, 159}, {162, 170}, {176, 187}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& ElementairesDefautModif()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 99}, {102, 106}, D(110), {112, 113}, {115, 142}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& TransversauxDefautModif()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 67},    {80, 116},  D(133),     {136, 137}, D(139),
                                              {142, 144}, {146, 159}, {162, 170}, {177, 187}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& ElementairesConsult()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 2}, {6, 28},    {47, 52}, {59, 61},   {68, 71},   {78, 81},
                                              D(97),  {116, 119}, D(124),   {128, 129}, {134, 135}, D(139)};
  return d;
}

const TypeDroitsGroupeUtilisateurs& TransversauxDefautConsult()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 7},     D(31),      {46, 48}, {62, 67},   D(80),      {89, 93},
                                              {95, 116},  D(133),     D(136),   D(139),     {142, 144}, D(146),
                                              {157, 159}, {162, 164}, D(166),   {177, 178}, {181, 184}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& ElementairesProf()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 2},   D(6),     {8, 9},   {11, 12},   {14, 15},   {17, 18}, D(20),
                                              {24, 25}, {27, 28}, {47, 52}, {59, 61},   {68, 71},   {78, 81}, D(97),
                                              D(116),   D(118),   D(124),   {128, 129}, {134, 135}, D(139)};
  return d;
}

const TypeDroitsGroupeUtilisateurs& TransversauxProf()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 7},     D(31),  {65, 67},   D(80),  D(89),      D(91),      D(93),
                                              D(97),      D(99),  D(110),     D(116), {133, 134}, {136, 137}, D(139),
                                              {142, 144}, D(146), {162, 164}, D(166), {177, 178}, {181, 184}};
  return d;
}

// What Filtrer lets through, before the always-present rights.
const TypeDroitsGroupeUtilisateurs& TransversauxFiltreModif()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 118},   {120, 125}, D(127),     {133, 134}, {136, 137},
                                              {139, 140}, {142, 144}, {146, 159}, {162, 170}, {176, 187}};
  return d;
}

const TypeDroitsGroupeUtilisateurs& TransversauxFiltreConsult()
{
  static const TypeDroitsGroupeUtilisateurs d{{1, 7},     D(31),      {46, 48},   {62, 67},   D(80),  {89, 116},
                                              {132, 133}, {135, 136}, {138, 139}, {142, 144}, D(146), {157, 159},
                                              {162, 164}, D(166),     {177, 178}, {181, 184}};
  return d;
}
} // namespace

// --- Sets of rights ---

TypeDroitsGroupeUtilisateurs::TypeDroitsGroupeUtilisateurs(std::initializer_list<std::pair<Integer, Integer>> APlages)
{
  for (const auto& [debut, fin] : APlages)
    InclurePlage(debut, fin);
}

void TypeDroitsGroupeUtilisateurs::Inclure(Integer ADroit)
{
  if (ADroit >= 1 && ADroit <= 255)
    FBits.Inclure(ADroit);
}

void TypeDroitsGroupeUtilisateurs::Exclure(Integer ADroit)
{
  if (ADroit >= 1 && ADroit <= 255)
    FBits.Exclure(ADroit);
}

void TypeDroitsGroupeUtilisateurs::InclurePlage(Integer ADebut, Integer AFin)
{
  for (Integer d = ADebut; d <= AFin; ++d)
    Inclure(d);
}

void TypeDroitsGroupeUtilisateurs::ExclurePlage(Integer ADebut, Integer AFin)
{
  for (Integer d = ADebut; d <= AFin; ++d)
    Exclure(d);
}

TByteDynArray TypeDroitsGroupeUtilisateurs::VersOctets() const
{
  const auto& mots = FBits.Mots();
  return TByteDynArray(mots.begin(), mots.end());
}

TypeDroitsGroupeUtilisateurs TypeDroitsGroupeUtilisateurs::DepuisOctets(const Byte* AOctets)
{
  TypeDroitsGroupeUtilisateurs d;
  std::memcpy(d.FBits.Mots().data(), AOctets, TailleOctets);
  d.FBits.Exclure(0);
  return d;
}

// --- The rights record ---

TypeDroitsGroupeUtilisateurs TypeDroitsFonctionnelsORVO::ElementairesPermanents()
{
  return TypeDroitsGroupeUtilisateurs{{152, 255}};
}

TypeDroitsGroupeUtilisateurs TypeDroitsFonctionnelsORVO::TransversauxPermanents()
{
  return TypeDroitsGroupeUtilisateurs{{188, 255}};
}

Boolean TypeDroitsFonctionnelsORVO::EstEgalA(const TypeDroitsFonctionnelsORVO& ADroits) const
{
  return FDFElementaires == ADroits.FDFElementaires && FDFTransversaux == ADroits.FDFTransversaux &&
         FNbSemainesAvant == ADroits.FNbSemainesAvant && FNbSemainesApres == ADroits.FNbSemainesApres &&
         FNbSemainesAvantModif == ADroits.FNbSemainesAvantModif &&
         FNbSemainesApresModif == ADroits.FNbSemainesApresModif;
}

void TypeDroitsFonctionnelsORVO::RemplirParDefaut(TypeGenreAutorisation AGenreAutorisation)
{
  switch (AGenreAutorisation)
  {
  case GA_Admin:
    FDFElementaires = ElementairesAdmin();
    FDFTransversaux = TransversauxDefautAdmin();
    FNbSemainesAvant = 52;
    FNbSemainesApres = 52;
    break;
  case GA_Modif:
  case GA_ModifRestreinte:
    FDFElementaires = ElementairesDefautModif();
    FDFTransversaux = TransversauxDefautModif();
    FNbSemainesAvant = 52;
    FNbSemainesApres = 52;
    break;
  default:
    FDFElementaires = ElementairesConsult();
    FDFTransversaux = TransversauxDefautConsult();
    FNbSemainesAvant = 0;
    FNbSemainesApres = 1;
    break;
  }
  FDFElementaires = FDFElementaires + ElementairesPermanents();
  FDFTransversaux = FDFTransversaux + TransversauxPermanents();
  FNbSemainesAvantModif = FNbSemainesAvant;
  FNbSemainesApresModif = FNbSemainesApres;
}

void TypeDroitsFonctionnelsORVO::RemplirParDefautProf(TypeGenreAutorisation)
{
  FDFElementaires = ElementairesProf() + ElementairesPermanents();
  FDFTransversaux = TransversauxProf() + TransversauxPermanents();
  FNbSemainesAvant = 0;
  FNbSemainesApres = 1;
  FNbSemainesAvantModif = FNbSemainesAvant;
  FNbSemainesApresModif = FNbSemainesApres;
}

void TypeDroitsFonctionnelsORVO::RemplirParDefaut(TypeOrigineCreationAutorisationProfesseur)
{
  RemplirParDefautProf(GA_Consult);
}

void TypeDroitsFonctionnelsORVO::Filtrer(TypeGenreAutorisation AGenreAutorisation)
{
  switch (AGenreAutorisation)
  {
  case GA_Admin:
    FDFElementaires = FDFElementaires * ElementairesAdmin();
    FDFTransversaux = FDFTransversaux * TransversauxDefautAdmin();
    break;
  case GA_Modif:
  case GA_ModifRestreinte:
    FDFElementaires = FDFElementaires * ElementairesAdmin();
    FDFTransversaux = FDFTransversaux * TransversauxFiltreModif();
    break;
  default:
    FDFElementaires = FDFElementaires * ElementairesConsult();
    FDFTransversaux = FDFTransversaux * TransversauxFiltreConsult();
    break;
  }
  FDFElementaires = FDFElementaires + ElementairesPermanents();
  FDFTransversaux = FDFTransversaux + TransversauxPermanents();
}

TByteDynArray TypeDroitsFonctionnelsORVO::VersFormatMemoire(TypeGenreAutorisation AGenreAutorisation)
{
  Filtrer(AGenreAutorisation);
  TByteDynArray octets = FDFElementaires.VersOctets();
  const TByteDynArray transversaux = FDFTransversaux.VersOctets();
  octets.insert(octets.end(), transversaux.begin(), transversaux.end());
  EcrireCardinal(octets, FNbSemainesAvant);
  EcrireCardinal(octets, FNbSemainesApres);
  EcrireCardinal(octets, FNbSemainesAvantModif);
  EcrireCardinal(octets, FNbSemainesApresModif);
  return octets;
}

void TypeDroitsFonctionnelsORVO::DepuisFormatMemoire(TypeGenreAutorisation AGenreAutorisation,
                                                     const TByteDynArray& ADroits)
{
  constexpr Integer t = TypeDroitsGroupeUtilisateurs::TailleOctets;
  const auto taille = static_cast<Integer>(ADroits.size());
  Clear();
  // A truncated form would be read past its end: it stays cleared.
  if (taille == TailleFormatMemoireAncien || taille >= TailleFormatMemoire)
  {
    const Byte* o = ADroits.data();
    FDFElementaires = TypeDroitsGroupeUtilisateurs::DepuisOctets(o);
    FDFTransversaux = TypeDroitsGroupeUtilisateurs::DepuisOctets(o + t);
    FNbSemainesAvant = LireCardinal(o + 2 * t);
    FNbSemainesApres = LireCardinal(o + 2 * t + 4);
    if (taille == TailleFormatMemoireAncien)
    {
      FNbSemainesAvantModif = FNbSemainesAvant;
      FNbSemainesApresModif = FNbSemainesApres;
    }
    else
    {
      FNbSemainesAvantModif = LireCardinal(o + 2 * t + 8);
      FNbSemainesApresModif = LireCardinal(o + 2 * t + 12);
    }
  }
  Filtrer(AGenreAutorisation);
}

void TypeDroitsFonctionnelsORVO::AdapteZID()
{
  FDFElementaires.InclurePlage(107, 109);
  for (Integer d : {119, 129, 130, 131, 132, 135, 138, 141, 160, 161})
    FDFTransversaux.Inclure(d);
}

void TypeDroitsFonctionnelsORVO::AdapteAPrefsConfondus()
{
  FDFTransversaux.Exclure(146);
}

void TypeDroitsFonctionnelsORVO::AdapteAEnModeExclusif()
{
  FDFTransversaux.ExclurePlage(52, 61);
  FDFTransversaux.ExclurePlage(147, 149);
}

void TypeDroitsFonctionnelsORVO::AdapteAFonctionnalitesConsult(const TypeFonctionnalitesConsultORVO& AF)
{
  TypeDroitsGroupeUtilisateurs& t = FDFTransversaux;
  TypeDroitsGroupeUtilisateurs& e = FDFElementaires;
  if (!AF.FStructuresTRMD)
    t.ExclurePlage(46, 48);
  if (!AF.FConseils)
    t.Exclure(31);
  if (!AF.FAvecRencontre)
    t.ExclurePlage(1, 7);
  if (!AF.FImpression)
  {
    t.ExclurePlage(142, 144);
    t.Exclure(181);
  }
  if (!AF.FAccesCourrierSMS)
  {
    t.ExclurePlage(63, 64);
    t.ExclurePlage(158, 159);
  }
  if (AF.FAbsences)
  {
    if (!AF.FAvecMotifAbsProf)
      e.ExclurePlage(117, 119);
    if (!AF.FAvecOngletProf)
      for (Integer d : {90, 91, 92, 95, 99, 106, 114})
        t.Exclure(d);
    if (!AF.FAvecBilanORVO)
      t.ExclurePlage(101, 104);
    if (t.Contient(94) && AF.FNbSemainesAvant != 52 && AF.FNbSemainesApres != 52)
    {
      t.Exclure(94);
      FNbSemainesAvant = AF.FNbSemainesAvant;
      FNbSemainesApres = AF.FNbSemainesApres;
    }
  }
  else
  {
    t.ExclurePlage(82, 116);
    t.ExclurePlage(166, 167);
    t.Exclure(170);
    t.ExclurePlage(177, 179);
    t.ExclurePlage(182, 187);
    e.ExclurePlage(116, 127);
    FNbSemainesAvant = 0;
    FNbSemainesApres = 0;
  }
  if (!AF.FServices)
  {
    e.Exclure(22);
    e.Exclure(52);
  }
  if (!AF.FAvecVSProf)
    e.ExclurePlage(19, 21);
  if (!AF.FDonneesPersonnellesProf)
    for (Integer d : {16, 19, 135})
      e.Exclure(d);
  if (!AF.FDonneesPersonnellesEleve)
  {
    e.Exclure(61);
    e.Exclure(129);
  }
}

void TypeDroitsFonctionnelsORVO::AdapteAFonctionnalites(Boolean AMasqueGestionUtilisateur)
{
  FDFTransversaux.Exclure(160);
  if (AMasqueGestionUtilisateur)
  {
    FDFTransversaux.ExclurePlage(130, 139);
    FDFTransversaux.Exclure(165);
  }
}

// --- Accessors ---

Intf<IDroitDeORVO> DroitDeORVO()
{
  return GetExtension<IDroitDeORVO>();
}

Intf<IDroitDeFEN> DroitDeFEN()
{
  return GetExtension<IDroitDeFEN>();
}

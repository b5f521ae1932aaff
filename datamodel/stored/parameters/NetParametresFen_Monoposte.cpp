#include "datamodel/stored/parameters/NetParametresFen_Monoposte.h"

#include <algorithm>
#include <cstring>

TNetParametresMonoposte::TNetParametresMonoposte(const TypeContexteNetParametres& AContexte,
                                                 const TypeBlocsParametresFen& ABlocs, TParametresMonoposte* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"MON", ABloc), FParametres(ABloc)
{
}

namespace {
constexpr Integer cOctetsApresMotDePasse = 16;

Boolean* DrapeauxTete(TypeFonctionnalitesConsultORVO& A, std::size_t AIndice)
{
  Boolean* drapeaux[] = {&A.FStructuresTRMD,   &A.FConseils,       &A.FAutoriserModifImp,
                         &A.FServices,         &A.FAvecVSProf,     &A.FAbsences,
                         &A.FAvecMotifAbsProf, &A.FAvecOngletProf, &A.FAvecRencontre};
  return drapeaux[AIndice];
}

Boolean* DrapeauxTete(TypeFonctionnalitesConsultAnciennes& A, std::size_t AIndice)
{
  Boolean* drapeaux[] = {&A.FStructuresTRMD,   &A.FConseils,       &A.FAutoriserModifImp,
                         &A.FServices,         &A.FAvecVSProf,     &A.FAbsences,
                         &A.FAvecMotifAbsProf, &A.FAvecOngletProf, &A.FAvecRencontre};
  return drapeaux[AIndice];
}

void EcrireFonctionnalites(IFormatterTypesSimples& F, TypeFonctionnalitesConsultORVO A)
{
  for (std::size_t i = 0; i < 9; ++i)
    EcrireStocke(F, *DrapeauxTete(A, i));
  EcrireStocke(F, A.FNbSemainesAvant);
  EcrireStocke(F, A.FNbSemainesApres);
  for (Boolean drapeau :
       {A.FImpression, A.FDonneesPersonnellesProf, A.FDonneesPersonnellesEleve, A.FAccesCourrierSMS, A.FAvecBilanORVO})
    EcrireStocke(F, drapeau);
}

void EcrireAnciennes(IFormatterTypesSimples& F, TypeFonctionnalitesConsultAnciennes A)
{
  for (std::size_t i = 0; i < 9; ++i)
    EcrireStocke(F, *DrapeauxTete(A, i));
  EcrireStocke(F, A.FNbSemainesAvant);
  EcrireStocke(F, A.FNbSemainesApres);
  EcrireStocke(F, A.FImpression);
  EcrireStocke(F, A.FReserve);
  EcrireStocke(F, A.FReserve);
}

TypeFonctionnalitesConsultAnciennes LireAnciennes(IFormatterTypesSimples& F)
{
  TypeFonctionnalitesConsultAnciennes A;
  for (std::size_t i = 0; i < 9; ++i)
    *DrapeauxTete(A, i) = LireBooleen(F);
  LireStocke(F, A.FNbSemainesAvant);
  LireStocke(F, A.FNbSemainesApres);
  A.FImpression = LireBooleen(F);
  A.FReserve = LireBooleen(F);
  LireBooleen(F);
  return A;
}

// The grades product's 24-byte record.
TypeFonctionnalitesConsultAnciennes AnciennesDepuisOctets(const std::vector<Byte>& AOctets)
{
  TypeFonctionnalitesConsultAnciennes A;
  for (std::size_t i = 0; i < 9; ++i)
    *DrapeauxTete(A, i) = AOctets[i] != 0;
  std::memcpy(&A.FNbSemainesAvant, AOctets.data() + 12, sizeof(Cardinal));
  std::memcpy(&A.FNbSemainesApres, AOctets.data() + 16, sizeof(Cardinal));
  A.FImpression = AOctets[20] != 0;
  A.FReserve = AOctets[21] != 0;
  return A;
}

void EcrireMotDePasse(IFormatterTypesSimples& F, const TypeMotDePasseChiffre& AMotDePasse)
{
  EcrireStocke(F, AMotDePasse.EnChaineHexa());
  const Byte zeros[cOctetsApresMotDePasse] = {};
  VerifierEcriture(F.EcrireOctets(zeros, cOctetsApresMotDePasse));
}

TypeMotDePasseChiffre LireMotDePasse(IFormatterTypesSimples& F)
{
  TypeMotDePasseChiffre motDePasse;
  motDePasse.DepuisChaineHexa(LireStocke<String>(F));
  LireOctetsBruts(F, cOctetsApresMotDePasse);
  return motDePasse;
}
} // namespace

TypeMotDePasseChiffre MotDePasseAncien(const std::vector<Byte>& AOctets, Boolean ADalmire)
{
  TypeMotDePasseChiffreV1 ancien{};
  std::memcpy(ancien.data(), AOctets.data(), std::min(AOctets.size(), sizeof(ancien)));
  TypeMotDePasseChiffre motDePasse(ancien);
  if (ADalmire)
    motDePasse.DefinirValeurChiffree(motDePasse.ValeurChiffree(), ocIgnorerCasse | ocIgnorerAccents);
  return motDePasse;
}

TypeFonctionnalitesConsultORVO LireFonctionnalitesConsult(IFormatterTypesSimples& F)
{
  TypeFonctionnalitesConsultORVO A;
  for (std::size_t i = 0; i < 9; ++i)
    *DrapeauxTete(A, i) = LireBooleen(F);
  LireStocke(F, A.FNbSemainesAvant);
  LireStocke(F, A.FNbSemainesApres);
  for (Boolean* drapeau : {&A.FImpression, &A.FDonneesPersonnellesProf, &A.FDonneesPersonnellesEleve,
                           &A.FAccesCourrierSMS, &A.FAvecBilanORVO})
    *drapeau = LireBooleen(F);
  return A;
}

void TNetParametresMonoposte::EcrireValeurs(IFormatterTypesSimples& F)
{
  const TParametresMonoposte& bloc = *FParametres;
  EcrireStocke(F, bloc.Monoposte());
  EcrireMotDePasse(F, bloc.MotDePasseConsultation(1));
  EcrireMotDePasse(F, bloc.MotDePasseConsultation(2));
  EcrireAnciennes(F, bloc.FonctionnalitesConsultAnciennes(0));
  EcrireAnciennes(F, bloc.FonctionnalitesConsultAnciennes(1));
  EcrireCanary(F);
  EcrireFonctionnalites(F, bloc.FonctionnalitesConsult(0));
  EcrireFonctionnalites(F, bloc.FonctionnalitesConsult(1));
}

void TNetParametresMonoposte::LireValeurs(IFormatterTypesSimples& F)
{
  TParametresMonoposte& bloc = *FParametres;
  const Boolean monoposte = LireBooleen(F);
  if (Produit() == pbDalmire && Avant({20}))
  {
    const TypeMotDePasseChiffre motDePasse1 = MotDePasseAncien(LireOctetsBruts(F, 28), true);
    const TypeFonctionnalitesConsultAnciennes mode0 = AnciennesDepuisOctets(LireOctetsBruts(F, 24));
    const TypeMotDePasseChiffre motDePasse2 = MotDePasseAncien(LireOctetsBruts(F, 28), true);
    const TypeFonctionnalitesConsultAnciennes mode1 = AnciennesDepuisOctets(LireOctetsBruts(F, 24));
    bloc.AffecterMonoposte(monoposte);
    bloc.ModifierMotDePasseConsultation(motDePasse1, 1);
    bloc.ModifierMotDePasseConsultation(motDePasse2, 2);
    bloc.ModifierFonctionnalitesConsultAnciennes(0, mode0);
    bloc.ModifierFonctionnalitesConsultAnciennes(1, mode1);
    return;
  }
  std::array<TypeMotDePasseChiffre, 2> motsDePasse;
  if (Avant({22}))
    for (TypeMotDePasseChiffre& motDePasse : motsDePasse)
      motDePasse = MotDePasseAncien(LireOctetsBruts(F, 28), Produit() == pbDalmire);
  else
    for (TypeMotDePasseChiffre& motDePasse : motsDePasse)
      motDePasse = LireMotDePasse(F);
  const TypeFonctionnalitesConsultAnciennes mode0 = LireAnciennes(F);
  const TypeFonctionnalitesConsultAnciennes mode1 = LireAnciennes(F);
  LireCanary(F);
  const TypeFonctionnalitesConsultORVO profil0 = LireFonctionnalitesConsult(F);
  const TypeFonctionnalitesConsultORVO profil1 = LireFonctionnalitesConsult(F);
  bloc.AffecterMonoposte(monoposte);
  bloc.ModifierMotDePasseConsultation(motsDePasse[0], 1);
  bloc.ModifierMotDePasseConsultation(motsDePasse[1], 2);
  bloc.ModifierFonctionnalitesConsultAnciennes(0, mode0);
  bloc.ModifierFonctionnalitesConsultAnciennes(1, mode1);
  bloc.ModifierFonctionnalitesConsult(0, profil0);
  bloc.ModifierFonctionnalitesConsult(1, profil1);
}

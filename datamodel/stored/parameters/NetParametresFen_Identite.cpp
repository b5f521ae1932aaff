#include "datamodel/stored/parameters/NetParametresFen_Identite.h"

#include "datamodel/parameters/ParametresContact.h"
#include "datamodel/parameters/ParametresIdentite.h"
#include "foundation/runtime/Flux.h"

#include <cstring>

TNetParametresIdentite::TNetParametresIdentite(const TypeContexteNetParametres& AContexte,
                                               const TypeBlocsParametresFen& ABlocs, TParametresIdentite* ABloc)
  : TNetParametresBaseFenmor(AContexte, ABlocs, u"PID", ABloc), FParametres(ABloc)
{
}

void TNetParametresIdentite::EcrireValeurs(IFormatterTypesSimples& F)
{
  EcrireOctetsCompte(F, FParametres->JpegCachet());
}

void TNetParametresIdentite::LireValeurs(IFormatterTypesSimples& F)
{
  TParametresIdentite& bloc = *FParametres;
  if (Avant({20}))
    LireEntete(F);
  if ((Produit() != pbORVO || !Avant({20})) && Avant({22}))
    bloc.ModifierBitmapSignature(LireOctetsCompte(F));
  if (Avant({21}))
    return;
  if (Avant({22}))
  {
    bloc.ModifierBitmapSignatureAdj(LireOctetsCompte(F));
    // The third bitmap of these versions was the stamp.
    bloc.ModifierBitmapCachet(LireOctetsCompte(F));
    return;
  }
  bloc.ModifierJpegCachet(LireOctetsCompte(F));
}

TypeEnteteStocke TNetParametresIdentite::LireEntete(IFormatterTypesSimples& F)
{
  TypeEnteteStocke entete;
  entete.AfficherLeLogo = LireBooleen(F);
  if (Produit() == pbDalmire)
    LireStocke<String>(F);
  LireStocke(F, entete.TailleR);
  LireStocke(F, entete.TailleB);
  entete.AfficherLeTexte = LireBooleen(F);
  entete.Proportions = LireBooleen(F);
  entete.AffichageADroite = LireBooleen(F);
  entete.AffichageCadre = LireBooleen(F);
  for (String& texte : entete.Texte)
    LireStocke(F, texte);
  for (Boolean& autorisation : entete.AutorisationTexte)
    autorisation = LireBooleen(F);
  for (String& police : entete.Police)
    LireStocke(F, police);
  for (Word& hauteur : entete.Height)
    VerifierLecture(F.LireWord(hauteur));
  for (Word& style : entete.Style)
    VerifierLecture(F.LireWord(style));
  for (Integer& couleur : entete.Couleur)
    LireStocke(F, couleur);
  LireStocke(F, entete.AlignementTexte);
  if (Produit() == pbDalmire && Avant({12}))
  {
    const String texte = LireStocke<String>(F);
    if (Blocs().Contact)
      Blocs().Contact->ModifierIndicatifTelephonique(texte);
  }
  entete.Logo = LireOctetsCompte(F);
  FEnteteLu = entete;
  return entete;
}

Boolean TNetParametresIdentite::LireAncienEntete(IFormatterTypesSimples& F)
{
  TypeEnteteStocke entete;
  std::vector<Byte> tete;
  if (!EssayerLireOctets(F, 1 + 4 + 4 + 3, tete))
    return false;
  entete.AfficherLeLogo = tete[0] != 0;
  std::memcpy(&entete.TailleR, tete.data() + 1, sizeof(Cardinal));
  std::memcpy(&entete.TailleB, tete.data() + 5, sizeof(Cardinal));
  entete.AfficherLeTexte = tete[9] != 0;
  entete.Proportions = tete[10] != 0;
  entete.AffichageADroite = tete[11] != 0;
  for (String& texte : entete.Texte)
    if (!EssayerLireChaine(F, texte))
      return false;
  std::vector<Byte> autorisations;
  if (!EssayerLireOctets(F, 5, autorisations))
    return false;
  for (std::size_t i = 0; i < entete.AutorisationTexte.size(); ++i)
    entete.AutorisationTexte[i] = autorisations[i] != 0;
  for (String& police : entete.Police)
    if (!EssayerLireChaine(F, police))
      return false;
  std::vector<Byte> mise;
  if (!EssayerLireOctets(F, 10 + 10 + 20 + 1, mise))
    return false;
  std::memcpy(entete.Height.data(), mise.data(), 10);
  std::memcpy(entete.Style.data(), mise.data() + 10, 10);
  std::memcpy(entete.Couleur.data(), mise.data() + 20, 20);
  entete.AlignementTexte = mise[40];
  FEnteteLu = entete;
  return true;
}

Boolean TNetParametresIdentite::LireAncienLogo(IFormatterTypesSimples& F)
{
  std::vector<Byte> taille;
  if (!EssayerLireOctets(F, 4, taille))
    return false;
  Cardinal nombre = 0;
  std::memcpy(&nombre, taille.data(), sizeof(nombre));
  std::vector<Byte> logo;
  if (nombre > 0x7FFFFFFF || !EssayerLireOctets(F, static_cast<Integer>(nombre), logo))
    return false;
  if (!FEnteteLu)
    FEnteteLu = TypeEnteteStocke{};
  FEnteteLu->Logo = std::move(logo);
  return true;
}

#include "datamodel/stored/parameters/NetParametresFen_Identite.h"

#include "datamodel/parameters/ParametresContact.h"
#include "datamodel/parameters/ParametresIdentite.h"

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

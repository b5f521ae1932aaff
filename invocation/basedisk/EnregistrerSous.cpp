#include "invocation/basedisk/EnregistrerSous.h"

#include "foundation/runtime/Format.h"
#include "invocation/results/NetResultat.h"

#include <algorithm>
#include <filesystem>

namespace {
Intf<IErreur> NouvelleErreur(const String& AMessage)
{
  return Intf<IErreur>(Creer<TErreur>(AMessage));
}

void RetirerDeListe(std::vector<String>& AListe, const String& AFichier)
{
  AListe.erase(std::remove_if(AListe.begin(), AListe.end(),
                              [&](const String& f) { return TFichiersCompagnons::MemeFichier(f, AFichier); }),
               AListe.end());
}
} // namespace

String TEnregistrementSous::ChoisirNom(const TInfosFichierEnregistrerSous* AInfos,
                                       const TypeChoisirNomFichier& AChoisir)
{
  if (AInfos && !AInfos->ChoixUtilisateur())
    return AInfos->NomFichierControle();
  String nom;
  if (!AChoisir || !AChoisir(AInfos ? AInfos->InitialDir() : String(), nom))
    throw EExceptionAbandonUtilisateur();
  return nom;
}

Boolean TEnregistrementSous::EcrireEtRemplacer(const TypeBaseEnregistrable& ABase, const String& ANouveauNom,
                                               Boolean ACopie, Boolean ARemplacerUtilisateurs,
                                               const TypeSelectionCompagnons& ASelection, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  const Boolean avecFichier = !ABase.NomFichier.empty();
  // Both bases in one base folder (same folder and name, another
  // extension): their per-user files are the same files, left as they are.
  const Boolean memeDossierBase = avecFichier &&
                                  TFichiersCompagnons::MemeFichier(TFichiersCompagnons::DossierBase(ABase.NomFichier),
                                                                   TFichiersCompagnons::DossierBase(ANouveauNom));
  // Listed before anything changes: the companions of the base as it is.
  std::vector<String> compagnons;
  if (avecFichier)
  {
    TypeSelectionCompagnons selection = ASelection;
    selection.AvecDossierUtilisateurs = ASelection.AvecDossierUtilisateurs && !memeDossierBase;
    compagnons = TFichiersCompagnons::ListeFichiersAssocies(ABase.NomFichier, selection, ABase.NomFichier);
    for (const String& fichier : ABase.FichiersComplementaires)
    {
      const Boolean dejaListe = std::any_of(compagnons.begin(), compagnons.end(), [&](const String& f) {
        return TFichiersCompagnons::MemeFichier(f, fichier);
      });
      // One that would be copied onto itself (beside a new base of the same
      // folder) already is where it belongs.
      if (!dejaListe && !TFichiersCompagnons::MemeFichier(fichier, ABase.NomFichier) &&
          !TFichiersCompagnons::MemeFichier(
            fichier, TFichiersCompagnons::NomCompagnonCible(fichier, ABase.NomFichier, ANouveauNom)))
        compagnons.push_back(fichier);
    }
    // A companion that would land on the new base file (a sibling with the
    // new extension) would overwrite the base just written.
    compagnons.erase(std::remove_if(compagnons.begin(), compagnons.end(),
                                    [&](const String& f) {
                                      return TFichiersCompagnons::MemeFichier(
                                        TFichiersCompagnons::NomCompagnonCible(f, ABase.NomFichier, ANouveauNom),
                                        ANouveauNom);
                                    }),
                     compagnons.end());
  }
  // The per-user files of a base already at the new name: kept until the
  // new base is written.
  const std::vector<String> anciensUtilisateurs = ARemplacerUtilisateurs && !memeDossierBase
                                                    ? TFichiersCompagnons::ListeFichiersAssocies(
                                                        ANouveauNom, TypeSelectionCompagnons{{}, false, true})
                                                    : std::vector<String>();

  try
  {
    ABase.Ecrire(ANouveauNom, ACopie);
  }
  catch (const Exception& e)
  {
    AErreur = NouvelleErreur(Format(RS_ErreurEnregistrerSous_S, {ANouveauNom}) + u" " + e.Message());
    return false;
  }

  // The new base is on disk: what belonged to the base it replaced goes.
  Intf<IErreur> erreurSuppression;
  for (const String& fichier : anciensUtilisateurs)
  {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(ChaineVersUtf8(fichier)), ec);
    if (ec && !erreurSuppression)
      erreurSuppression = NouvelleErreur(
        Format(RS_ErreurSuppressionFichier_S_S, {fichier, Utf8VersChaine(ec.message())}));
  }

  // The user parameters are written anew for the new name, so the old
  // file is not copied over them.
  if (!ACopie && ABase.SauverParametresUtilisateur && ABase.NomFichierParametresUtilisateur)
  {
    const String nouveauParametres = ABase.NomFichierParametresUtilisateur(ANouveauNom);
    if (!nouveauParametres.empty())
    {
      Intf<IErreur> erreurParametres;
      ABase.SauverParametresUtilisateur(nouveauParametres, erreurParametres);
      if (!erreurParametres && avecFichier)
        RetirerDeListe(compagnons,
                       TFichiersCompagnons::NomCompagnonCible(nouveauParametres, ANouveauNom, ABase.NomFichier));
    }
  }

  if (avecFichier)
    TFichiersCompagnons::CopierFichiersAssocies(ABase.NomFichier, ANouveauNom, compagnons, AErreur);
  if (!AErreur)
    AErreur = erreurSuppression;
  return true;
}

Boolean TEnregistrementSous::EnregistrerSous(const TypeBaseEnregistrable& ABase, const String& ANouveauNom,
                                             const TypeSelectionCompagnons& ASelection, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!ABase.NomFichier.empty() && TFichiersCompagnons::MemeFichier(ANouveauNom, ABase.NomFichier))
  {
    try
    {
      ABase.Ecrire(ABase.NomFichier, false);
    }
    catch (const Exception& e)
    {
      AErreur = NouvelleErreur(Format(RS_ErreurEnregistrerSous_S, {ANouveauNom}) + u" " + e.Message());
      return false;
    }
    return true;
  }
  return EcrireEtRemplacer(ABase, ANouveauNom, false, true, ASelection, AErreur);
}

void TEnregistrementSous::EnregistrerSous(const TypeBaseEnregistrable& ABase,
                                          const TInfosFichierEnregistrerSous* AInfos,
                                          const TypeChoisirNomFichier& AChoisir,
                                          const TypeSelectionCompagnons& ASelection, Intf<IErreur>& AErreur)
{
  const Boolean choixUtilisateur = !AInfos || AInfos->ChoixUtilisateur();
  // Each turn asks the user, who ends the loop by refusing.
  while (!EnregistrerSous(ABase, ChoisirNom(AInfos, AChoisir), ASelection, AErreur) && choixUtilisateur)
  {
  }
}

void TEnregistrementSous::EnregistrerUneCopieSous(const TypeBaseEnregistrable& ABase, const String& ANouveauNom,
                                                  Boolean ASupprimerAvant, const TypeSelectionCompagnons& ASelection,
                                                  Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!ABase.NomFichier.empty() && TFichiersCompagnons::MemeFichier(ANouveauNom, ABase.NomFichier))
  {
    AErreur = NouvelleErreur(String(RS_CopieSurMemeFichier));
    return;
  }
  try
  {
    EcrireEtRemplacer(ABase, ANouveauNom, true, ASupprimerAvant, ASelection, AErreur);
  }
  catch (const Exception& e)
  {
    AErreur = NouvelleErreur(e.Message());
  }
}

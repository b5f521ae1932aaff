#include "invocation/basedisk/FichierReseau.h"

#include "foundation/runtime/Format.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {
constexpr Integer cEssais = 3;
constexpr auto cPauseEntreEssais = std::chrono::milliseconds(50);

String CheminComplet(const String& ANom)
{
  std::error_code e;
  const auto chemin = std::filesystem::absolute(std::filesystem::path(ChaineVersUtf8(ANom)), e);
  return e ? ANom : Utf8VersChaine(chemin.string());
}
} // namespace

TFichierReseau::TFichierReseau(TStream* AFlux, Boolean APossedeFlux) : TObjetInterfacable(false)
{
  FFormatter = Creer<TBinaryFormatter>(TEncoding::UTF8(), true, AFlux, APossedeFlux);
}

TFichierReseau::TFichierReseau(const String& ANomFichier, Boolean ARessayer, Boolean AEcraser, Boolean ACreerSiAbsent,
                               TypeModeOuvertureFichier AMode)
  : TObjetInterfacable(false)
{
  OuvrirDisque(ANomFichier, ARessayer, AEcraser, ACreerSiAbsent, AMode);
}

TFichierReseau::TFichierReseau(TFichierReseau* ASource, Boolean ARessayer, Boolean AEcraser, Boolean ACreerSiAbsent,
                               TypeModeOuvertureFichier AMode, const String& ANomFichier)
  : TObjetInterfacable(false)
{
  OuvrirDisque(ANomFichier, ARessayer, AEcraser, ACreerSiAbsent, AMode);
  try
  {
    TStream* source = ASource->Flux();
    const Int64 taille = source->GetSize();
    if (taille > 0)
    {
      const Int64 position = source->GetPosition();
      source->SetPosition(0);
      TStream* cible = Flux();
      cible->SetSize(0);
      cible->SetPosition(0);
      const Int64 copie = cible->CopyFrom(source, taille);
      source->SetPosition(position);
      if (copie != taille)
        throw EFCreateError(Format(RS_CreationFichierImpossible_S, {CheminComplet(ANomFichier)}));
    }
    Synchroniser();
  }
  catch (...)
  {
    Liberer(FFormatter);
    FFormatter = nullptr;
    throw;
  }
}

TFichierReseau::~TFichierReseau()
{
  Liberer(FFormatter);
}

void TFichierReseau::OuvrirDisque(const String& ANomFichier, Boolean ARessayer, Boolean AEcraser,
                                  Boolean ACreerSiAbsent, TypeModeOuvertureFichier AMode)
{
  const String chemin = CheminComplet(ANomFichier);
  std::error_code e;
  if (!ACreerSiAbsent && !std::filesystem::exists(std::filesystem::path(ChaineVersUtf8(chemin)), e))
    throw EFCreateError(Format(RS_CreationFichierImpossible_S, {chemin}));
  for (Integer essai = 1;; ++essai)
  {
    try
    {
      auto* flux = Creer<TFluxFichierPartage>(chemin, AMode, ACreerSiAbsent, AEcraser);
      FFormatter = Creer<TBinaryFormatter>(TEncoding::UTF8(), true, flux, true);
      return;
    }
    catch (const EStreamError&)
    {
      if (!ARessayer || essai >= cEssais)
        throw;
    }
    std::this_thread::sleep_for(cPauseEntreEssais);
  }
}

Boolean TFichierReseau::FichierAccessible() const
{
  TFluxFichierPartage* flux = FluxFichier();
  return flux && flux->Accessible();
}

void TFichierReseau::Synchroniser()
{
  if (TFluxFichierPartage* flux = FluxFichier())
    flux->Synchroniser();
}

Boolean TFichierReseau::TrouverInterface(const TGUID& iid, void** objet)
{
  if ((iid == IFormatter::IID || iid == IBinaryFormatter::IID) && FFormatter)
    return FFormatter->QueryInterface(iid, objet) == S_OK;
  return inherited::TrouverInterface(iid, objet);
}

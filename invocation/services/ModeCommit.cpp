#include "invocation/services/ModeCommit.h"

#include "foundation/runtime/DictionnaireExtensions.h"

Boolean TModeCommitApplication::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IModeCommit>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void GetModeCommit(Intf<IModeCommit>& AModeCommit)
{
  AModeCommit = GetExtension<IModeCommit>();
}

TypeModeCommit ModeCommitEnVigueur()
{
  Intf<IModeCommit> mode;
  GetModeCommit(mode);
  return mode ? mode->GetModeCommit() : TypeModeCommit::cCommitInterdit;
}

void GetConsultationEtatModeExclusif(Intf<IConsultationEtatModeExclusif>& AConsultation)
{
  if (!EssayerConsultationEtatModeExclusif(AConsultation))
    throw Exception(String(RS_ExtensionModeExclusifAbsente));
}

Boolean EssayerConsultationEtatModeExclusif(Intf<IConsultationEtatModeExclusif>& AConsultation)
{
  AConsultation = GetExtension<IConsultationEtatModeExclusif>();
  return static_cast<Boolean>(AConsultation);
}

namespace {
std::function<void()> GAvantTraiterMessages;
std::function<void()> GApresTraiterMessages;
} // namespace

void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres)
{
  GAvantTraiterMessages = std::move(AAvant);
  GApresTraiterMessages = std::move(AApres);
}

void TraiterMessagesEnAttente()
{
  if (GAvantTraiterMessages)
    GAvantTraiterMessages();
  try
  {
    if (Intf<IBoucleEvenements> boucle = GetExtension<IBoucleEvenements>())
      boucle->TraiterMessages();
  }
  catch (...)
  {
    if (GApresTraiterMessages)
      GApresTraiterMessages();
    throw;
  }
  if (GApresTraiterMessages)
    GApresTraiterMessages();
}

// --- TAttenteRetourAsynchrone ---

TAttenteRetourAsynchrone::TAttenteRetourAsynchrone()
  : TObjetInterfacable(true), FBoucle(GetExtension<IBoucleEvenements>())
{
}

Boolean TAttenteRetourAsynchrone::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IAttenteRetourAsynchrone>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

void TAttenteRetourAsynchrone::DesactiverFenetres(Boolean ADesactiver)
{
  if (!FBoucle)
    return;
  if (ADesactiver)
  {
    if (!FJetonFenetres)
      FJetonFenetres = FBoucle->DesactiverFenetres();
  }
  else if (FJetonFenetres)
  {
    Intf<IInterface> jeton = std::move(FJetonFenetres);
    FBoucle->ReactiverFenetres(jeton);
  }
}

void TAttenteRetourAsynchrone::Patienter()
{
  if (FInterrompu.load())
    throw EAbort(String(RS_TraitementInterrompu));
  if (!FBoucle)
    return;
  if (FBoucle->EnFermeture())
    throw EAbort(String(RS_FermetureApplicationEnCours));
  if (FBoucle->TraiterUnMessage())
    FBoucle->TraiterMessages();
  else
    FBoucle->Inactivite();
}

void TAttenteRetourAsynchrone::Reveiller()
{
  if (FBoucle)
    FBoucle->Reveiller();
}

void TAttenteRetourAsynchrone::Interrompre()
{
  FInterrompu.store(true);
  Reveiller();
}

void CreerAttenteRetourAsynchrone(Intf<IAttenteRetourAsynchrone>& AAttente)
{
  AAttente = Intf<IAttenteRetourAsynchrone>(Creer<TAttenteRetourAsynchrone>());
}

// Small application-wide facilities the base and the network code consult:
// where changes are committed, the exclusive-mode query, the processing of
// pending window messages in the middle of a long task, and the wait for a
// return that comes asynchronously. The event loop itself belongs to the
// application layer, which registers it as an extension (IBoucleEvenements).
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <atomic>
#include <functional>

XI_DECLARER_RS(RS_ExtensionModeExclusifAbsente,
               u"Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
XI_DECLARER_RS(RS_TraitementInterrompu, u"Le traitement a été interrompu.");
XI_DECLARER_RS(RS_FermetureApplicationEnCours, u"Fermeture de l'application en cours");

enum class TypeModeCommit : Byte
{
  cCommitLocal,
  cCommitDistant,
  cCommitInterdit
};

struct IModeCommit : virtual IInterface
{
  static constexpr TGUID IID = "{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}"_guid;

  virtual TypeModeCommit GetModeCommit() = 0;

protected:
  ~IModeCommit() = default;
};

class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit
{
  XI_DECLARER_CLASSE(TModeCommitApplication, TObjetInterfacable)

  TModeCommitApplication() : TObjetInterfacable(true) {}

  // Committed in the process.
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitLocal; }

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;
};

// The registered commit mode, nil when none.
void GetModeCommit(Intf<IModeCommit>& AModeCommit);
// The mode in force: no registered mode allows no commit.
TypeModeCommit ModeCommitEnVigueur();

// The exclusive-mode state, implemented by the client's exclusive mode.
struct IConsultationEtatModeExclusif : virtual IInterface
{
  static constexpr TGUID IID = "{19A0488E-871A-4A51-95C1-8135CB9E4BCD}"_guid;

  virtual Boolean ModeExclusifActif() = 0;
  virtual Boolean AutreClientEnModeExclusif() = 0;
  // This client holds the exclusive mode.
  virtual Boolean ClientDetientModeExclusif() = 0;

protected:
  ~IConsultationEtatModeExclusif() = default;
};

// Raises when the extension is not registered.
void GetConsultationEtatModeExclusif(Intf<IConsultationEtatModeExclusif>& AConsultation);
Boolean EssayerConsultationEtatModeExclusif(Intf<IConsultationEtatModeExclusif>& AConsultation);

// The application's event loop, as these facilities use it.
struct IBoucleEvenements : virtual IInterface
{
  static constexpr TGUID IID = "{8E2D41C7-5B3A-4F69-A1D0-9C7E6B25F384}"_guid;

  virtual Boolean EnFermeture() = 0;
  // Handles one waiting message; false when none was waiting.
  virtual Boolean TraiterUnMessage() = 0;
  // Handles every waiting message.
  virtual void TraiterMessages() = 0;
  // The idle processing, which waits for the next message.
  virtual void Inactivite() = 0;
  // Wakes the loop; may be called from any thread.
  virtual void Reveiller() = 0;
  // Disables the top-level windows; the token re-enables them.
  virtual Intf<IInterface> DesactiverFenetres() = 0;
  virtual void ReactiverFenetres(const Intf<IInterface>& AJeton) = 0;

protected:
  ~IBoucleEvenements() = default;
};

// The hooks around TraiterMessagesEnAttente (empty: none).
void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres);
// The before-hook, every pending message, the after-hook (also when the
// processing raises). Without a registered loop, only the hooks run.
void TraiterMessagesEnAttente();

struct IAttenteRetourAsynchrone : virtual IInterface
{
  static constexpr TGUID IID = "{6D833844-7B19-415A-8A8E-41181CDF1B18}"_guid;

  virtual void DesactiverFenetres(Boolean ADesactiver) = 0;
  // EAbort once interrupted; otherwise one step of the message handling.
  virtual void Patienter() = 0;
  virtual void Reveiller() = 0;
  virtual void Interrompre() = 0;

protected:
  ~IAttenteRetourAsynchrone() = default;
};

// Takes the event loop when it is made (on the main thread): Reveiller and
// Interrompre may then come from any thread.
class TAttenteRetourAsynchrone : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone
{
  XI_DECLARER_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)

  TAttenteRetourAsynchrone();

  void DesactiverFenetres(Boolean ADesactiver) override;
  void Patienter() override;
  void Reveiller() override;
  void Interrompre() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  Intf<IBoucleEvenements> FBoucle;
  Intf<IInterface> FJetonFenetres;
  std::atomic<bool> FInterrompu{false};
};

void CreerAttenteRetourAsynchrone(Intf<IAttenteRetourAsynchrone>& AAttente);

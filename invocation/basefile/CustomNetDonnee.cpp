#include "invocation/basefile/CustomNetDonnee.h"

#include "foundation/runtime/Flux.h"

#include <utility>

TCustomNetDonnee::TCustomNetDonnee(const Intf<IInfosNetBase>& ABase, String ANomDonnee,
                                   std::vector<Byte> ANumerosVersion)
  : TObjetSerialisable(false), FEvenementSuppression(Creer<TInvocateurOnDeleteCustomNetDonnee>()),
    FNomDonnee(std::move(ANomDonnee)), FInfosBase(ABase), FVersion(std::move(ANumerosVersion), String())
{
}

TCustomNetDonnee::~TCustomNetDonnee() = default;

void TCustomNetDonnee::BeforeDestruction()
{
  // Listeners still see the whole section.
  FEvenementSuppression->GetDeclencheur()(this);
  FInfosBase = nullptr;
  inherited::BeforeDestruction();
}

Cardinal TCustomNetDonnee::OptionsBase()
{
  return FInfosBase ? FInfosBase->GetOptions() : 0;
}

void TCustomNetDonnee::SetEnvoiPartiel(Boolean AValeur)
{
  if (AValeur == FEnvoiPartiel)
    return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    DebutEnvoiPartiel();
  else
    FinEnvoiPartiel();
}

void TCustomNetDonnee::AppliquerCommande(TCommandeModification*, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
}

void TCustomNetDonnee::Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  Intf<IErreur> erreur;
  Intf<IErreur> etape;
  const auto rassembler = [&] {
    AjouterErreurAuResultatFmt(etape, erreur, RS_ErreurSerialisationNetDonnee_S, {FNomDonnee});
    etape = nullptr;
  };
  AvantEcritureNet(etape);
  rassembler();
  EcrireEntete(AFormatter, etape);
  rassembler();
  EcrireDonneesNet(AFormatter, etape);
  rassembler();
  ApresEcritureNet(etape);
  rassembler();
  if (erreur)
    throw EExceptionSerializationNetDonnee(erreur);
}

void TCustomNetDonnee::Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation)
{
  Intf<IErreur> erreur;
  Intf<IErreur> etape;
  const auto rassembler = [&] {
    AjouterErreurAuResultatFmt(etape, erreur, RS_ErreurDeserialisationNetDonnee_S, {FNomDonnee});
    etape = nullptr;
  };
  AvantLectureNet(etape);
  rassembler();
  LireEntete(AFormatter, etape);
  rassembler();
  LireDonneesNet(AFormatter, etape);
  rassembler();
  ApresLectureNet(etape);
  rassembler();
  if (erreur)
    throw EExceptionDeserializationNetDonnee(erreur);
}

Boolean TCustomNetDonnee::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<INetEnvoiPartiel>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- TNetDonneeConservee ---

TNetDonneeConservee::TNetDonneeConservee(String ANomDonnee, String ANomClasse, std::vector<Byte> AOctets)
  : TCustomNetDonnee(nullptr, std::move(ANomDonnee), {}), FNomClasse(std::move(ANomClasse)), FOctets(std::move(AOctets))
{
}

void TNetDonneeConservee::EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur)
{
  AErreur = nullptr;
  if (!FOctets.empty() && AFormatter->EcrireOctets(FOctets.data(), static_cast<Integer>(FOctets.size())) < 0)
    throw EWriteError(RS_ErreurEcritureFlux);
}

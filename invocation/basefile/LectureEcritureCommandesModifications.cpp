#include "invocation/basefile/LectureEcritureCommandesModifications.h"

#include "invocation/basefile/NetEnvoiPartiel.h"

namespace {
// Empties the work stream on every path out.
class TViderFlux
{
public:
  explicit TViderFlux(TMemoryStream* AFlux) : FFlux(AFlux) {}
  ~TViderFlux() { FFlux->Clear(); }
  TViderFlux(const TViderFlux&) = delete;
  TViderFlux& operator=(const TViderFlux&) = delete;

private:
  TMemoryStream* FFlux;
};
} // namespace

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
  const Intf<IListeNetFormatterClass>& AListe, const Intf<IContexteSerialisation>& AContexte)
  : FListeNetFormatterClass(AListe), FContexteSerialisation(AContexte)
{
  TClasseNetFormatter classe = AListe ? AListe->GetFormatterClassCourant() : nullptr;
  if (!classe)
    throw EArgumentException(RS_ListeFormattersAbsente);
  FStreamTravail = CreerPossede<TMemoryStream>();
  FFormatter = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, FStreamTravail.get(), false);
  FNetFormatter.reset(classe->Creer(*FFormatter));
  FNetFormatter->SetContexteSerialisation(AContexte);
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications()
{
  // The formatters work on the stream: they go first.
  FNetFormatter.reset();
  FFormatter.reset();
}

void TLectureEcritureCommandesModifications::SerialiserCommande(TCommandeModification* ACommande,
                                                                TypeCommandeSerialisee& ACommandeSerialisee)
{
  TViderFlux vider(FStreamTravail.get());
  FStreamTravail->Clear();
  Intf<IErreur> erreur;
  FNetFormatter->EcrireCommande(ACommande, erreur);
  if (erreur)
    erreur->Lever();
  const Byte* debut = FStreamTravail->Memory();
  ACommandeSerialisee.Flux.assign(debut, debut + FStreamTravail->GetSize());
  ACommandeSerialisee.Actions = ACommande->Actions();
}

void TLectureEcritureCommandesModifications::LireCommandes(const TBytes& ABuffer)
{
  TViderFlux vider(FStreamTravail.get());
  FStreamTravail->Clear();
  if (!ABuffer.empty())
    FStreamTravail->Write(ABuffer.data(), static_cast<Int64>(ABuffer.size()));
  FStreamTravail->SetPosition(0);
  Intf<IErreur> erreurs;
  while (FNetFormatter->ExisteCommandeSuivante())
  {
    TCommandeModification* lue = nullptr;
    Intf<IErreur> erreurLecture;
    FNetFormatter->LireCommande(lue, erreurLecture);
    Possede<TCommandeModification> commande(lue);
    if (erreurLecture)
      erreurLecture->Lever();
    if (!commande)
      break;
    Intf<IErreur> erreur;
    try
    {
      commande->Appliquer(erreur);
    }
    catch (const Exception& e)
    {
      erreur = Intf<IErreur>(Creer<TErreur>(e.Message()));
    }
    AjouterErreurAuResultat(Intf<IResultat>(erreur), erreurs, RS_ErreurApplicationCommandes);
  }
  if (erreurs)
    throw EExceptionApplicationCommandes(Intf<IResultat>(erreurs));
}

void InitialiserLectureEcritureCommandes()
{
  EExceptionApplicationCommandes::DeclarerMetaInfoClasse();
}

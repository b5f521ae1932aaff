// The data sections of a base file. After its header, a base file holds
// named sections (the parameter blocks, each table, the notifications); each
// is an object that writes itself to a formatter, reads itself back and
// applies the modification commands that concern it. A section is written
// and read in four steps (before, header, data, after) whose errors are
// gathered under one error; the base-file formatter frames each section with
// its name, its class name and its size.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Version.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "invocation/basefile/NetEnvoiPartiel.h"
#include "invocation/results/NetResultat.h"
#include "invocation/results/Resultat.h"
#include "invocation/services/InvocateursMultiples.h"

#include <vector>

class TCommandeModification;
class TCustomNetDonnee;

XI_DECLARER_RS(RS_ErreurSerialisationNetDonnee_S, u"Erreur de sérialisation NetDonnee %s");
XI_DECLARER_RS(RS_ErreurDeserialisationNetDonnee_S, u"Erreur de désérialisation NetDonnee %s");

// The elements of the set of states and options of a base (a 32-element set
// given by IInfosNetBase::GetOptions as a 32-bit value).
enum class TypeEtatNetBase : Byte
{
  enbLecture = 0,              // the base is being read
  enbCreation = 2,             // the base is being created
  enbDonneesAnciennes = 3,     // the data in memory are older than the program
  enbSansArticlesInitiaux = 7, // no initial articles for a new base, no verifier after reading
  enbEnvoiPartiel = 8,         // every section that can is in partial sending
  enbCopieDeTravail = 9,       // a working copy: tables get no persistence
  enbCopieEnPreparation = 10,  // a copy being prepared
  enbLectureDepuisFlux = 11,   // the base is read from a stream
  enbArchive = 12,             // a base loaded from an archive
  enbEcriturePourEnvoi = 13,   // written to be sent: the identifier reads as empty
  enbEcriture = 14,            // the base itself is being written
  enbChargee = 15,             // the base holds the content of a file or stream
  enbEnregistrementSous = 16,  // save-as in progress
  enbEcritureCache = 17        // written by the base cache
};

inline constexpr Boolean EtatNetBasePresent(Cardinal AOptions, TypeEtatNetBase AEtat)
{
  return (AOptions >> static_cast<Byte>(AEtat)) & 1u;
}

// What a section may ask of its base: versions, states, and whether the
// base is the client's copy.
struct IInfosNetBase : virtual IInterface
{
  static constexpr TGUID IID = "{BF245DE7-2E3E-47F3-8801-79F89946FDC4}"_guid;

  // The version the file had when it was read.
  virtual void GetVersionFichier(TypeVersion& AVersion) = 0;
  // The version of the data in memory.
  virtual void GetVersion(TypeVersion& AVersion) = 0;
  virtual TypeVersion GetVersionApplication() = 0;
  // The set of TypeEtatNetBase elements, bit n for element n.
  virtual Cardinal GetOptions() = 0;
  virtual Boolean EstChargementServeur() = 0;

protected:
  ~IInfosNetBase() = default;
};

// The event fired with a section when it is destroyed.
using TOnDeleteCustomNetDonnee = TMethode<TCustomNetDonnee*>;
using TInvocateurOnDeleteCustomNetDonnee = TObjInvocateurMultiplePtrMethode<TCustomNetDonnee*>;

// Owned by its base (never freed on its last release).
class TCustomNetDonnee : public TObjetSerialisable, public virtual INetEnvoiPartiel
{
  XI_DECLARER_CLASSE(TCustomNetDonnee, TObjetSerialisable)

  // ABase may be nil (a section outside any base).
  TCustomNetDonnee(const Intf<IInfosNetBase>& ABase, String ANomDonnee, std::vector<Byte> ANumerosVersion);
  ~TCustomNetDonnee() override;
  void BeforeDestruction() override;

  const String& NomDonnee() const { return FNomDonnee; }
  const TypeVersion& Version() const { return FVersion; }
  const Intf<IInfosNetBase>& InfosBase() const { return FInfosBase; }
  // The base's options, 0 without a base.
  Cardinal OptionsBase();

  // Listeners of the section's destruction.
  TInvocateurOnDeleteCustomNetDonnee* EvenementSuppression() { return FEvenementSuppression.Get(); }

  // INetEnvoiPartiel.
  void DebutEnvoiPartiel() override {}
  void FinEnvoiPartiel() override {}
  Boolean GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(Boolean AValeur) override;

  virtual void LireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  virtual void LireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  virtual void AvantLectureNet(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void ApresLectureNet(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void EcrireEntete(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  virtual void EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  virtual void AvantEcritureNet(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void ApresEcritureNet(Intf<IErreur>& AErreur) { AErreur = nullptr; }
  // The class of the data the section holds (a table's class); empty here.
  virtual void NomClasseDonnee(String& ANom) { ANom.clear(); }
  // The class name written in the section's frame in the file: the
  // section's own class, unless the section stands for another one.
  virtual String NomClasseDansFichier() const { return ClassName(); }
  // Applies a modification command read from a file or received; nothing
  // here.
  virtual void AppliquerCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur);

  // The four write steps, all run whatever the earlier ones reported; the
  // errors gathered under "Erreur de sérialisation NetDonnee <name>" raise
  // EExceptionSerializationNetDonnee. Reading is the same with the read
  // steps and EExceptionDeserializationNetDonnee. A step's exception is not
  // caught here.
  void Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  Intf<TInvocateurOnDeleteCustomNetDonnee> FEvenementSuppression;
  Boolean FEnvoiPartiel = false;
  String FNomDonnee;
  Intf<IInfosNetBase> FInfosBase;
  TypeVersion FVersion;
};

// A section found in a file that no section of the base reads: kept as its
// bytes, with its name and class name as read, and written back unchanged,
// so that saving a base never drops data it did not understand.
class TNetDonneeConservee : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TNetDonneeConservee, TCustomNetDonnee)

  TNetDonneeConservee(String ANomDonnee, String ANomClasse, std::vector<Byte> AOctets);

  const std::vector<Byte>& Octets() const { return FOctets; }
  String NomClasseDansFichier() const override { return FNomClasse; }

  // The bytes are the whole content: no header. The reader of the file
  // gives them at creation (it alone knows the section's size), so reading
  // takes nothing more.
  void LireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonneesNet(const Intf<IFormatter>&, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonneesNet(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) override;

private:
  String FNomClasse;
  std::vector<Byte> FOctets;
};

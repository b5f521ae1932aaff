// The formatter of a base file: a binary formatter that also reads and
// writes the file's header, its data sections and its modification
// commands. Every stored format (product and file version) is served by one
// formatter class; a class is a row of a declarative table (its signature,
// product, encoding, base header, where its version is, its section
// renames), asked before any instance exists to recognise a file and tell
// its version. This class reads and writes nothing of the layout itself:
// the database formatter does.
#pragma once

#include "foundation/runtime/Version.h"
#include "invocation/basefile/CustomNetDonnee.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"

#include <span>

class TCommandeModification;
class TNetFormatter;
class TNetDonneeConservee;
struct TInfoNetFormatter;

// A class of formatter: the row that describes it.
using TClasseNetFormatter = const TInfoNetFormatter*;

// What a base-file formatter reads into and writes from: the base and its
// file object.
struct ISupportNetFormatter : virtual IInterface
{
  static constexpr TGUID IID = "{59F11CED-8994-444C-A2B1-5FE821855605}"_guid;

  // The full name of the base file, for messages.
  virtual String GetNomFichier() = 0;
  // The file object's own formatter: a net formatter made on the file
  // object works on its stream.
  virtual Intf<IFormatter> GetFormatter() = 0;
  // The program's version, written in the header.
  virtual TypeVersion GetVersionEcriture() = 0;
  // The version of the file being read (empty before its header).
  virtual TypeVersion GetVersionFichier() = 0;
  virtual String GetIdentifiant() = 0;
  virtual void SetIdentifiant(const String& AIdentifiant) = 0;
  // The header was read: the data and file versions become the file's, and
  // a base read from a stream re-initialises its content.
  virtual void EnteteLue(const TypeVersion& AVersion) = 0;
  // The number of data sections the base writes.
  virtual Integer GetNombreNetDonnees() = 0;
  virtual void LireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  virtual void EcrireParametres(const Intf<IFormatter>& AFormatter, Intf<IErreur>& AErreur) = 0;
  // The section of exactly that name (already translated), or nil.
  virtual TCustomNetDonnee* GetNetDonneeParNom(StringView ANom) = 0;
  // A section read from the file that no section of the base reads: the
  // base takes it over and writes it back as it was.
  virtual void ConserverNetDonnee(TNetDonneeConservee* ADonnee) = 0;

protected:
  ~ISupportNetFormatter() = default;
};

struct INetFormatter : virtual IFormatter
{
  static constexpr TGUID IID = "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}"_guid;

  virtual void LireEnteteFichier(Intf<IErreur>& AErreur) = 0;
  virtual Boolean ExisteNetDonneeSuivante() = 0;
  // ADonnee: the section read (owned by the base), nil when none.
  virtual void LireNetDonnee(TCustomNetDonnee*& ADonnee, Intf<IErreur>& AErreur) = 0;
  virtual Boolean ExisteCommandeSuivante() = 0;
  // ACommande: a new command, owned by the caller; nil when none.
  virtual void LireCommande(TCommandeModification*& ACommande, Intf<IErreur>& AErreur) = 0;
  virtual void EcrireEnteteFichier(Intf<IErreur>& AErreur) = 0;
  virtual void EcrireNetDonnee(TCustomNetDonnee* ADonnee, Intf<IErreur>& AErreur) = 0;
  virtual void EcrireCommande(TCommandeModification* ACommande, Intf<IErreur>& AErreur) = 0;

protected:
  ~INetFormatter() = default;
};

struct INetTranslateurNomNetDonnee : virtual IInterface
{
  static constexpr TGUID IID = "{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}"_guid;

  // The name under which the base knows a section read from a file of
  // that version.
  virtual String TraduireNomNetDonnee(StringView ANom, const TypeVersion& AVersionFichier) = 0;

protected:
  ~INetTranslateurNomNetDonnee() = default;
};

// --- The declarative table of formatter classes ---

// How a class recognises a file from its first bytes.
enum class TypeReconnaissanceFichier : Byte
{
  // Not offered files (an abstract class).
  rfAucune,
  // The first 16-bit word is the class's signature.
  rfSignature,
  // The five words at the class's old-header offset pass the old-header
  // test.
  rfAncienEnTete,
  // Both.
  rfSignatureEtAncienEnTete
};

// Where a class finds the version of a file: a block of TailleBloc bytes
// read from DebutBloc, the version at DecalageDansBloc inside it.
enum class TypeEmplacementVersion : Byte
{
  // A 272-byte program version.
  evNetVersion,
  // Four 16-bit words, their low bytes; no application name.
  evMots
};

struct TypeRenommageNetDonnee
{
  const char16_t* Ancien;
  const char16_t* Nouveau;
};

// Renames applied to files whose version is below the one-number version
// VersionSeuil.
struct TypeListeRenommages
{
  Byte VersionSeuil;
  std::span<const TypeRenommageNetDonnee> Renommages;
};

struct TInfoNetFormatter
{
  const char16_t* NomClasse;
  TClasseNetFormatter Parent;
  TypeReconnaissanceFichier Reconnaissance;
  // What the first word must be (rfSignature); what the header is written
  // with (database formatters).
  Word SignatureFichier;
  // Where the old-header test reads.
  Byte DecalageAncienEnTete;
  Byte CodeProduit;
  // Strings in the system's ANSI code page, else UTF-8.
  Boolean Ansi;
  // The 44-byte base header follows the file header.
  Boolean GestionEnteteNetBase;
  // A database formatter: reads and writes the sections. Otherwise the
  // class only recognises an old file, so that it is refused precisely.
  Boolean LitLesSections;
  TypeEmplacementVersion EmplacementVersion;
  Word DebutBlocVersion;
  Word TailleBlocVersion;
  Word DecalageVersionDansBloc;
  std::span<const TypeListeRenommages> Renommages;

  // Class-level queries.
  const TEncoding* Encodage() const;
  Boolean HeriteDe(TClasseNetFormatter AAncetre) const;
  // The file's first word (0 for a file of fewer than two bytes), its
  // extension with its dot, the formatter over the file (its position is
  // kept).
  Boolean AccepteFichier(Word APremierMot, StringView AExtension, IFormatter& AFormatter) const;
  // The name unchanged unless a list applies to the version and names it
  // (ignoring case); every list is tried against the name as read and the
  // last one naming it wins.
  String TraduireNomNetDonnee(StringView ANom, const TypeVersion& AVersionFichier) const;
  // 1 with the version, -1 when its bytes cannot be read; the position is
  // kept. AVersion is cleared first.
  Integer LireVersion(IFormatter& AFormatter, TypeVersion& AVersion) const;

  // An instance over the file object's stream, or over another formatter's.
  TNetFormatter* Creer(const Intf<ISupportNetFormatter>& AFichier) const;
  TNetFormatter* Creer(IFormatter& AAutre) const;
};

// The old-header test: five words w0..w4 at the formatter's position with
// w0 <= 10, w1 = 0, w2 < 100, w3 < 100, w4 = 0. A short read fails; the
// position is kept.
Boolean TestAncienEnTete(IFormatter& AFormatter, Int64 ADecalage);

// Puts a stream back where it was, whatever happens in between.
class TGardePositionFlux
{
public:
  explicit TGardePositionFlux(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->GetPosition()) {}
  ~TGardePositionFlux() { FFlux->SetPosition(FPosition); }
  TGardePositionFlux(const TGardePositionFlux&) = delete;
  TGardePositionFlux& operator=(const TGardePositionFlux&) = delete;

private:
  TStream* FFlux;
  Int64 FPosition;
};

// --- The formatter ---

// Owned by its creator.
class TNetFormatter : public TBinaryFormatter, public virtual INetFormatter, public virtual INetTranslateurNomNetDonnee
{
  XI_DECLARER_CLASSE(TNetFormatter, TBinaryFormatter)

  // Sets the class's encoding on the file object's formatter and works on
  // the same stream, keeping a reference to the file object.
  TNetFormatter(TClasseNetFormatter AClasse, const Intf<ISupportNetFormatter>& AFichier);
  // Works on the other formatter's stream with its encoding.
  TNetFormatter(TClasseNetFormatter AClasse, IFormatter& AAutre);

  TClasseNetFormatter Classe() const { return FClasse; }
  const Intf<ISupportNetFormatter>& Fichier() const { return FFichier; }

  // Nothing of the layout is read or written here.
  void LireEnteteFichier(Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  Boolean ExisteNetDonneeSuivante() override { return false; }
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, Intf<IErreur>& AErreur) override;
  Boolean ExisteCommandeSuivante() override { return false; }
  void LireCommande(TCommandeModification*& ACommande, Intf<IErreur>& AErreur) override;
  void EcrireEnteteFichier(Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireNetDonnee(TCustomNetDonnee*, Intf<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireCommande(TCommandeModification*, Intf<IErreur>& AErreur) override { AErreur = nullptr; }

  String TraduireNomNetDonnee(StringView ANom, const TypeVersion& AVersionFichier) override;
  Integer LireVersion(TypeVersion& AVersion, Byte& ACodeProduit);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

  TClasseNetFormatter FClasse;
  Intf<ISupportNetFormatter> FFichier;
};

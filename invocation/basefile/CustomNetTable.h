// The data section that stores a table: it owns the serialiser of the
// stored record and a buffer holding one stored record, and declares the
// conversions between the stored record and the table's record. The table
// serialiser completes it.
#pragma once

#include "foundation/runtime/Version.h"
#include "invocation/basefile/CustomNetDonnee.h"
#include "invocation/services/SerialisateurParametre.h"

// The 4-byte marker written before each article of a table section.
// "ArTi": the stored record follows.
inline constexpr Cardinal cCanariArticle = 0x69547241;
// "AnEc": the article could not be converted; nothing follows for it.
inline constexpr Cardinal cCanariArticleNonEcrit = 0x63456E41;

// Whether a table section of a base written by that product at that version
// carries canaries: timetable bases (product 2) older than 16.0 have none.
Boolean FichierAvecCanaris(Byte ACodeProduit, const TypeVersion& AVersionFichier);

struct TypeOptionsNetTable
{
  // The class writes and reads its stored record itself.
  Boolean FluxEnregistrementPersonnalise = false;
  // Each article is preceded by a canary.
  Boolean Canari = true;
};

class TCustomNetTable : public TCustomNetDonnee
{
  XI_DECLARER_CLASSE(TCustomNetTable, TCustomNetDonnee)

  TCustomNetTable(const Intf<IInfosNetBase>& ABase, String ANomDonnee, std::vector<Byte> ANumerosVersion);
  ~TCustomNetTable() override;
  // Takes the options, makes the record serialiser and the buffer.
  void AfterConstruction() override;

  const TypeOptionsNetTable& Options() const { return FOptions; }
  const Intf<ISerialisateurParametre>& Serialisateur() const { return FSerialisateur; }
  // Holds one stored record; named after the section's class.
  TConteneurParametre* Tampon() const { return FTampon; }

  // Custom record stream off, canary on.
  virtual void GetOptions(TypeOptionsNetTable& AOptions);
  virtual void CreerSerialisateur(const TypeOptionsNetTable& AOptions,
                                  Intf<ISerialisateurParametre>& ASerialisateur) = 0;
  // Around the application of an article command; empty here.
  virtual void AvantCommande(Integer /*AOperation*/, Cardinal /*AArticle*/) {}
  virtual void ApresCommande(Integer /*AOperation*/, Cardinal /*AArticle*/) {}
  // A stored record into a table record, and back (AArticle: the article's
  // number; AFlag: for a write of the base).
  virtual void VersTable(const void* AStocke, void* ATable, Intf<IErreur>& AErreur, Integer AOperation) = 0;
  virtual void VersStockage(const void* ATable, void* AStocke, Intf<IErreur>& AErreur, Cardinal AArticle,
                            Boolean AFlag) = 0;
  virtual Integer NombreArticles() = 0;
  // The base enters or leaves one of its states; nothing here.
  virtual void EtatBaseAjoute(TypeEtatNetBase /*AEtat*/) {}
  virtual void EtatBaseRetire(TypeEtatNetBase /*AEtat*/) {}
  // The base made itself a new empty base; nothing here.
  virtual void BaseVideCreee() {}
  // An article was created from a stored record; no error here.
  virtual void ApresLectureArticle(const void* /*AStocke*/, Cardinal /*ANumero*/, Intf<IErreur>& AErreur,
                                   void* /*ATable*/)
  {
    AErreur = nullptr;
  }

  // VersTable with the buffer's value.
  void ConvertirVersTable(TConteneurParametre* ABuffer, void* ATable, Intf<IErreur>& AErreur, Integer AOperation);
  // Clears the buffer's value without releasing what it holds, then
  // VersStockage into it.
  void ConvertirVersStockage(const void* ATable, TConteneurParametre* ABuffer, Intf<IErreur>& AErreur,
                             Cardinal AArticle, Boolean AFlag);
  // The stored record's size as the files count it.
  Integer TailleEnregistrement();

private:
  TypeOptionsNetTable FOptions;
  Intf<ISerialisateurParametre> FSerialisateur;
  TConteneurParametre* FTampon = nullptr;
};

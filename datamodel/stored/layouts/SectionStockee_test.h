// Test harness of the stored tables: a table section written and read
// through a stored layout, without a base object: the section reads into a
// base of tables that already holds the rows its references target, so a
// table is tested without its targets' layouts. Also builds the bytes of a
// section by hand, field by field, as the file format states them.
#pragma once

#include "datamodel/stored/layouts/TableStockee.h"
#include "invocation/basefile/NetXi.h"

#include <vector>

// The bytes of a section, built by hand (little-endian; strings as a
// 32-bit byte count then UTF-8).
class TImageSectionStockee
{
public:
  TImageSectionStockee& Entete(Cardinal ADernierIdent, Cardinal ANombre);
  TImageSectionStockee& Canari();
  TImageSectionStockee& CanariNonEcrit();
  TImageSectionStockee& Octet(Byte AValeur);
  TImageSectionStockee& Mot(Word AValeur);
  TImageSectionStockee& Entier(Cardinal AValeur);
  TImageSectionStockee& Entier64(Int64 AValeur);
  TImageSectionStockee& Reel(Double AValeur);
  TImageSectionStockee& Texte(StringView ATexte);
  // A short string of capacity ACapacite: its length, its characters and
  // zeros up to the capacity; ALongueur, when given, is written instead of
  // the real length.
  TImageSectionStockee& ChaineCourte(StringView ATexte, Integer ACapacite, Integer ALongueur = -1);

  const std::vector<Byte>& Octets() const { return FOctets; }

private:
  std::vector<Byte> FOctets;
};

// The serialiser of a layout for the table of class ADisposition.ClasseTable
// in ABase, as an instanciator makes it; it becomes the table's
// persistence, as in a base.
Possede<TNetTableStockee> CreerNetTableStockee(const TypeDispositionStockee& ADisposition, TBaseXi& ABase,
                                               StringView ATag, Boolean AAvecCanaris = true);

// The whole section (header and articles); the errors of the write, as
// text, in AErreurs when given (else they fail the test).
std::vector<Byte> EcrireSectionStockee(TNetXi& ANetXi, String* AErreurs = nullptr);
// Reads a whole section into the serialiser's table; the errors gathered,
// as text with their details ("" when none).
String LireSectionStockee(TNetXi& ANetXi, const std::vector<Byte>& AOctets);
// Writes the table ADisposition names from ASource with that (current)
// layout and reads it into the same table of ACible with ALecture; the
// errors of the read.
String TransfererSectionStockee(const TypeDispositionStockee& AEcriture, TBaseXi& ASource,
                                const TypeDispositionStockee& ALecture, TBaseXi& ACible, StringView ATag);

// A context of instanciation over ABase, without base object: the
// serialisers made are kept in ACrees (owned by the caller).
TypeContexteInstanciation ContexteInstanciationEssai(TBaseXi& ABase, Byte AProduit, const TypeVersion& AVersion,
                                                     std::vector<Possede<TNetXi>>& ACrees);

// The skeleton of a base file: where each of its elements (headers,
// parameter section, data sections, commands) starts and ends, without
// interpreting them. The base cache keeps it to rebuild a file from parts of
// another without reading the sections: the single-file formatter reports
// each element to a skeleton builder instead of reading it, and copies
// chosen elements of a skeleton into another formatter.
#pragma once

#include "foundation/runtime/Flux.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Objet.h"
#include "invocation/basefile/EnteteNetFichier.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/Resultat.h"

#include <array>
#include <vector>

class TNetFormatter;
class TCustomNetDonnee;
class TCommandeModification;

enum class TypeGenreElementSquelette : Byte
{
  GES_EnteteNetFichier,
  GES_EnteteNetBase,
  GES_ParametresBase,
  GES_NetDonnee,
  GES_Commandes
};

// One element of the file: its bytes run from Debut (its tag) to Fin.
struct TypeElementSquelette
{
  TypeGenreElementSquelette Genre = TypeGenreElementSquelette::GES_NetDonnee;
  // A data section's name; empty for the other kinds.
  String Nom;
  Int64 Debut = 0;
  Int64 Fin = 0;
  // The size written before the content, and the bytes the content spans.
  Integer TailleDeclaree = 0;
  Int64 TailleParcourue = 0;
};

// Told each element as the formatter passes it; the formatter's stream is
// then just after the element.
class TConstructeurSquelette : public TObject
{
  XI_DECLARER_CLASSE(TConstructeurSquelette, TObject)

  TConstructeurSquelette() = default;

  // AEnteteBase: the base header's bytes as read (44, or the 4 of the
  // first layout's count), nil when the class manages none.
  virtual void GererEnteteFichier(TNetFormatter* AFormatter, const Byte* AEntete, Boolean AGestionEnteteNetBase,
                                  const Byte* AEnteteBase, Integer ATailleEnteteBase) = 0;
  virtual void GererParametresBase(TNetFormatter* AFormatter, Integer ATailleDeclaree, Int64 ATailleParcourue,
                                   Int64 ADebut) = 0;
  virtual void GererNetDonnee(TNetFormatter* AFormatter, const String& ANom, Integer ATailleDeclaree,
                              Int64 ATailleParcourue, Int64 ADebut) = 0;
  virtual void GererCommande(TNetFormatter* AFormatter, Integer ATailleDeclaree, Int64 ATailleParcourue,
                             Int64 ADebut) = 0;
};

// Told each element of a skeleton just built, with the source stream (its
// position is restored afterwards), so that the cache can keep the raw bytes
// it wants.
struct IDecoupeurDonneesBrutes : virtual IInterface
{
  static constexpr TGUID IID = "{8E3C61D4-5A0B-4F27-9C18-B2D7E4A90F35}"_guid;

  virtual void DecouperElement(const TypeElementSquelette& AElement, TStream* ASource) = 0;

protected:
  ~IDecoupeurDonneesBrutes() = default;
};

class TSqueletteNetFichier : public TConstructeurSquelette
{
  XI_DECLARER_CLASSE(TSqueletteNetFichier, TConstructeurSquelette)

  TSqueletteNetFichier() = default;

  void GererEnteteFichier(TNetFormatter* AFormatter, const Byte* AEntete, Boolean AGestionEnteteNetBase,
                          const Byte* AEnteteBase, Integer ATailleEnteteBase) override;
  void GererParametresBase(TNetFormatter* AFormatter, Integer ATailleDeclaree, Int64 ATailleParcourue,
                           Int64 ADebut) override;
  void GererNetDonnee(TNetFormatter* AFormatter, const String& ANom, Integer ATailleDeclaree, Int64 ATailleParcourue,
                      Int64 ADebut) override;
  void GererCommande(TNetFormatter* AFormatter, Integer ATailleDeclaree, Int64 ATailleParcourue, Int64 ADebut) override;

  // The headers' elements come first, then the others in file order.
  const std::vector<TypeElementSquelette>& Elements() const { return FElements; }
  const std::array<Byte, TypeEnteteNetFichier::Taille>& EnteteFichier() const { return FEnteteFichier; }
  Boolean GestionEnteteNetBase() const { return FGestionEnteteNetBase; }
  // 44 bytes, or the 4 of the first layout's count; empty without one.
  const std::vector<Byte>& EnteteBase() const { return FEnteteBase; }
  Integer NombreElements(TypeGenreElementSquelette AGenre) const;

private:
  void Ajouter(TNetFormatter* AFormatter, TypeGenreElementSquelette AGenre, const String& ANom, Integer ATailleDeclaree,
               Int64 ATailleParcourue, Int64 ADebut);

  std::vector<TypeElementSquelette> FElements;
  std::array<Byte, TypeEnteteNetFichier::Taille> FEnteteFichier{};
  Boolean FGestionEnteteNetBase = false;
  std::vector<Byte> FEnteteBase;
};

// The element kinds a copy takes: bit n for kind n; 0 takes everything.
constexpr Cardinal GenreSquelette(TypeGenreElementSquelette AGenre)
{
  return 1u << static_cast<Byte>(AGenre);
}

// A formatter of a base held in one file, as the base cache uses it.
struct INetFormatterMonoFichier : virtual IInterface
{
  static constexpr TGUID IID = "{2B9F4E07-63C1-4D8A-A5E2-90F1C7B3D648}"_guid;

  // With a builder, the elements are reported to it instead of being read
  // into the base (nil: the ordinary reading).
  virtual void LireEnteteFichier(TConstructeurSquelette* AConstructeur, Intf<IErreur>& AErreur) = 0;
  virtual void LireNetDonnee(TConstructeurSquelette* AConstructeur, TCustomNetDonnee*& ADonnee,
                             Intf<IErreur>& AErreur) = 0;
  virtual void LireCommande(TConstructeurSquelette* AConstructeur, TCommandeModification*& ACommande,
                            Intf<IErreur>& AErreur) = 0;
  // The skeleton of the whole stream (the caller owns it); the position is
  // restored. ADecoupeur may be nil.
  virtual TSqueletteNetFichier* ConstruireSquelette(const Intf<IDecoupeurDonneesBrutes>& ADecoupeur) = 0;
  // Copies the selected elements (AGenres, see GenreSquelette) of a
  // skeleton of this formatter's stream into ACible, leaving out the data
  // sections named in AExclues; the base header's count is that of the
  // data sections copied. Raises EExceptionEcritureFichier.
  virtual void CopierElementsSquelette(const TSqueletteNetFichier& ASquelette, IBinaryFormatter& ACible,
                                       Cardinal AGenres, const std::vector<String>& AExclues) = 0;

protected:
  ~INetFormatterMonoFichier() = default;
};

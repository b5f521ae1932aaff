// The stored form of a parameter block: a serialiser writes its block as
// its tag followed by its values in a fixed order, with canaries between
// groups to catch a reader that has drifted, and reads it back choosing the
// layout by the product that wrote the file and the file's version.
#pragma once

#include "engine/base/ParametresBase.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Version.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/time/Domaine.h"
#include "foundation/time/Duree.h"

#include <vector>

XI_DECLARER_RS(RS_NomParametresIncorrect, u"Nom de paramètres de base incorrect (décalage ?)");
XI_DECLARER_RS(RS_CanaryParametresNonVerifie, u"Canary non vérifié (décalage ?)");
XI_DECLARER_RS(RS_LectureParametresIncomplete, u"Lecture des paramètres de la base incomplète");
XI_DECLARER_RS(RS_EcritureParametresIncomplete, u"Écriture des paramètres de la base incomplète");

inline constexpr Cardinal cCanaryParametres = 0xFFEFCDAB;

// The product that wrote a base file.
enum TypeProduitBrovane : Byte
{
  pbAucun,
  pbFenmor,
  pbORVO,
  pbDalmire,
  pbTessaran,
  pbBaseUtilisateurs,
  pbClientTest,
  pbOutil
};

// What the serialisers of one base know of it: who wrote the file being
// read and in which version, the base's flags and its file names.
struct TypeContexteNetParametres
{
  static constexpr Cardinal cCopiePourAutreBase = 0x200;
  static constexpr Cardinal cSansDatesEcriture = 0x2000;

  Byte ProduitOrigine = pbAucun;
  // The stored version while a file is read; the program's otherwise.
  TypeVersion VersionBase;
  Cardinal Options = 0;
  String NomFichier;
  // For a copy opened for another base: that base's file name.
  String NomFichierAutreBase;
};

// --- Stored values: one overload per kind, little-endian, no tag ---

// A failed read raises EExceptionLectureFichier (the program's formatters
// raise their own error first).
void VerifierLecture(Integer AResultat);
void VerifierEcriture(Integer AResultat);

void EcrireStocke(IFormatterTypesSimples& F, Boolean AValeur);
void EcrireStocke(IFormatterTypesSimples& F, Byte AValeur);
void EcrireStocke(IFormatterTypesSimples& F, Integer AValeur);
void EcrireStocke(IFormatterTypesSimples& F, Cardinal AValeur);
void EcrireStocke(IFormatterTypesSimples& F, Int64 AValeur);
void EcrireStocke(IFormatterTypesSimples& F, Double AValeur);
void EcrireStocke(IFormatterTypesSimples& F, const String& AValeur);
void EcrireStocke(IFormatterTypesSimples& F, const TypeDuree& AValeur);
// Two cardinals as one 64-bit value, low word first.
void EcrireStocke(IFormatterTypesSimples& F, const TypeDomaine& AValeur);

void LireStocke(IFormatterTypesSimples& F, Boolean& AValeur);
void LireStocke(IFormatterTypesSimples& F, Byte& AValeur);
void LireStocke(IFormatterTypesSimples& F, Integer& AValeur);
void LireStocke(IFormatterTypesSimples& F, Cardinal& AValeur);
void LireStocke(IFormatterTypesSimples& F, Int64& AValeur);
void LireStocke(IFormatterTypesSimples& F, Double& AValeur);
void LireStocke(IFormatterTypesSimples& F, String& AValeur);
void LireStocke(IFormatterTypesSimples& F, TypeDuree& AValeur);
void LireStocke(IFormatterTypesSimples& F, TypeDomaine& AValeur);

template <class T>
T LireStocke(IFormatterTypesSimples& F)
{
  T valeur{};
  LireStocke(F, valeur);
  return valeur;
}

// A stored boolean is one byte; anything but 0 is true.
Boolean LireBooleen(IFormatterTypesSimples& F);
// N raw bytes (an older layout read as one block).
std::vector<Byte> LireOctetsBruts(IFormatterTypesSimples& F, Integer ANombre);
// The older layouts that stop quietly at their first short read: false,
// and nothing consumed, when the stream holds fewer than N bytes or the
// formatter fails.
Boolean EssayerLireOctets(IFormatterTypesSimples& F, Integer ANombre, std::vector<Byte>& AOctets);
Boolean EssayerLireChaine(IFormatterTypesSimples& F, String& AValeur);
// A cardinal n then n bytes.
void EcrireOctetsCompte(IFormatterTypesSimples& F, const std::vector<Byte>& AOctets);
std::vector<Byte> LireOctetsCompte(IFormatterTypesSimples& F);

void EcrireCanary(IFormatterTypesSimples& F);
// Raises the file-reading error "Canary non vérifié (décalage ?)".
void LireCanary(IFormatterTypesSimples& F);

// The serialiser of one block. Owned by the base's parameter item.
class TNetParametresBase : public TObject
{
  XI_DECLARER_CLASSE(TNetParametresBase, TObject)

  TNetParametresBase(const TypeContexteNetParametres& AContexte, String ATag, TParametresBase* ABloc);

  const String& Tag() const { return FTag; }
  TParametresBase* Bloc() const { return FBloc; }
  const TypeContexteNetParametres& Contexte() const { return FContexte; }

  // The tag, then the values of the layout the file's product and version
  // choose. A tag or canary that does not match raises the file-reading
  // error; the block then keeps the values it had before the reading.
  void Lire(IFormatterTypesSimples& F);
  // The tag, then the current layout.
  void Ecrire(IFormatterTypesSimples& F);

protected:
  // The stored tag as this serialiser takes it (older tags translated).
  virtual String TraduireTag(const String& ATagLu) const { return ATagLu; }
  // False for an older layout stored without its tag.
  virtual Boolean TagStocke() const { return true; }
  virtual void LireValeurs(IFormatterTypesSimples& F) = 0;
  virtual void EcrireValeurs(IFormatterTypesSimples& F) = 0;

  // The origin product and the stored version of the file being read; a
  // block read back from its own snapshot reads as the current layout.
  Byte Produit() const { return FRestauration ? Byte(pbFenmor) : FContexte.ProduitOrigine; }
  // True when the stored version is lower than AVersion.
  Boolean Avant(std::initializer_list<Byte> AVersion) const;
  Boolean Avant(const TypeVersion& AVersion) const;
  const TypeVersion& VersionLue() const { return FContexte.VersionBase; }
  // True while the block is written as a snapshot of itself: a writer
  // that refreshes values on saving (dates, the identity card) writes
  // them as they are instead.
  Boolean EnInstantane() const { return FInstantane; }

private:
  const TypeContexteNetParametres& FContexte;
  String FTag;
  TParametresBase* FBloc;
  Boolean FRestauration = false;
  Boolean FInstantane = false;
};

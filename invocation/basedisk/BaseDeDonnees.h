// What the layers above ask of a base object besides its file: the base as
// a database (secondary or not, its transactions), the control of its
// changes, the checks run after reading and before writing, the progress
// display of long operations and the program's event journal. The base
// object implements the first two; the others are given to it by the
// application (the window layer's progress, the application's journal).
#pragma once

#include "foundation/runtime/DictionnaireExtensions.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Types.h"

class TNetBase;

struct IBaseDeDonnees : virtual IInterface
{
  static constexpr TGUID IID = "{C4E1B7A3-2F68-4D09-9B5E-71A3D8F20C46}"_guid;

  virtual Boolean EstSecondaire() = 0;
  // The kind of database; 0 for a base on disk.
  virtual Integer GetGenreBaseDeDonnees() = 0;
  virtual Boolean DebuterTransaction() = 0;
  virtual void TerminerTransaction() = 0;

protected:
  ~IBaseDeDonnees() = default;
};

// Whether the changes of a base are recorded (the control flag), and
// whether the base has been changed under control (the controlled flag).
struct IControleBase : virtual IInterface
{
  static constexpr TGUID IID = "{9A2D5F18-6C3B-4E71-8D04-B5E7C19A3F62}"_guid;

  virtual Boolean GetControleActif() = 0;
  virtual void SetControleActif(Boolean AActif) = 0;
  virtual Boolean GetControlee() = 0;
  // Sets the controlled flag; its observer is told when it becomes True.
  virtual void SetControle(Boolean AControlee) = 0;

protected:
  ~IControleBase() = default;
};

// Told when a base becomes controlled, and after each write of it while it
// is.
struct IObservateurControleBase : virtual IInterface
{
  static constexpr TGUID IID = "{5F8B3C20-D71E-4A96-B2C4-0E9D6A1F7B35}"_guid;

  virtual void BaseControlee(TNetBase* ANetBase) = 0;

protected:
  ~IObservateurControleBase() = default;
};

// Run after a base is read; raises EExceptionControlePostLecture to refuse
// it.
struct IControleurPostLecture : virtual IInterface
{
  static constexpr TGUID IID = "{E0A7C5D2-4B19-4F3E-8A61-C2D9B0F47E18}"_guid;

  virtual void ControlerApresLecture(TNetBase* ANetBase) = 0;

protected:
  ~IControleurPostLecture() = default;
};

// Run before a base is written; raises EExceptionControlePreEcriture to
// refuse the write.
struct IControleurPreEcriture : virtual IInterface
{
  static constexpr TGUID IID = "{7B64E2F9-1A8D-4C50-9E37-D4F1A6B08C29}"_guid;

  virtual void ControlerAvantEcriture(TNetBase* ANetBase) = 0;

protected:
  ~IControleurPreEcriture() = default;
};

// The progress display of a long operation. Avancer may raise EAbort when
// the user cancels: the operation then stops as on any failure.
struct IProgression : virtual IInterface
{
  static constexpr TGUID IID = "{3D9E7A41-B562-4F08-A1C3-6E2F8B9D0A57}"_guid;

  virtual void SetTitre(const String& ATitre) = 0;
  // Back to 0 with that maximum.
  virtual void Initialiser(Integer AMaximum) = 0;
  virtual void Avancer() = 0;
  // The display closes.
  virtual void Terminer() = 0;

protected:
  ~IProgression() = default;
};

enum class TypeNiveauJournal : Byte
{
  njInformation,
  njAvertissement,
  njErreur
};

// The program's event journal, registered by the application in the
// extension registry.
struct IJournauxEvenements : virtual IInterface
{
  static constexpr TGUID IID = "{A816F3D0-5C27-4B9E-B04A-8D3E1F62C7A9}"_guid;

  virtual void EcrireEntree(const String& ACategorie, const String& ATitre, TypeNiveauJournal ANiveau,
                            const String& ATexte, const String& ADetail) = 0;

protected:
  ~IJournauxEvenements() = default;
};

// None when nothing is registered.
inline Intf<IJournauxEvenements> JournauxEvenements()
{
  return GetExtension<IJournauxEvenements>();
}

// Tracing: objects describe themselves as indented text through a tracer,
// which numbers and dates the lines, appends them to a file or to memory in
// UTF-8 and hands each line back, so a trace can be written and collected
// as a string at once. A tracer is not thread-safe; the default tracer
// belongs to the main thread.
#pragma once

#include "foundation/runtime/Format.h"

#include "foundation/runtime/DateHeure.h"
#include "foundation/runtime/Flux.h"
#include "foundation/runtime/ObjetInterfacable.h"

#include <functional>

class TCustomTraceur;

// Told of each line written, with the tracer and the line.
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const String& AChaine)>;

// Where a tracer takes the time of its time stamps.
using THorlogeTrace = TDateTime (*)();

XI_DECLARER_RS(
  RS_TraceTronquee,
  u"Trace tronquée : le fichier de trace n'a pu être ouvert, les lignes suivantes ne sont pas conservées.");

class TCustomTraceur : public TObject
{
  XI_DECLARER_CLASSE(TCustomTraceur, TObject)

  // Without a file name the trace goes to memory. A file is appended to, or
  // created; when it can be neither, the trace goes to memory instead, up to
  // TailleMaxTraceDeSecours bytes: the lines after that are counted, not kept.
  explicit TCustomTraceur(const String& nomFichier = {});
  ~TCustomTraceur() override;

  static constexpr Int64 TailleMaxTraceDeSecours = 4 * 1024 * 1024;

  // Each answers the text it produced.
  virtual String TracerDebutParagraphe(StringView typeParagraphe, StringView nomParagraphe);
  // One line: nothing when inactive or for an empty text (see the .cpp for
  // the line's form).
  virtual String TracerChaine(StringView chaine);
  // The text formatted with the arguments, then traced as one line.
  String TracerChaine(StringView format, std::initializer_list<TVarRec> arguments);
  virtual String TracerFinParagraphe(StringView typeParagraphe);
  virtual String TracerAttribut(StringView nomAttribut, StringView valeur);

  // Empties the trace: a memory stream is cleared, a file truncated.
  void Effacer();

  Boolean Actif() const { return FActif; }
  void SetActif(Boolean actif) { FActif = actif; }
  Integer Indentation() const { return FIndentation; }
  void SetIndentation(Integer indentation);
  Integer TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(Integer taille);
  TStream* Stream() const { return FStream.get(); }
  // The tracer owns the stream given and frees the one it replaces.
  void SetStream(TStream* stream);
  Boolean AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(Boolean avec) { FAvecNumerosDeLigne = avec; }
  Boolean AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(Boolean avec) { FAvecDateEtHeure = avec; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent evenement) { FOnTraceChangeEvent = std::move(evenement); }

  void SetHorloge(THorlogeTrace horloge) { FHorloge = horloge ? horloge : &Now; }
  // Lines not kept since the memory that stands in for an unopenable file
  // filled up.
  Integer LignesPerdues() const { return FLignesPerdues; }

private:
  void Ecrire(const std::string& octets);

  Boolean FActif = true;
  Integer FIndentation = 0;
  Integer FTailleIndent = 2;
  Possede<TStream> FStream;
  Integer FLigneCourante = 0;
  Boolean FAvecNumerosDeLigne = false;
  Boolean FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
  THorlogeTrace FHorloge = &Now;
  // The memory stream standing in for a file that could not be opened.
  TStream* FFluxDeSecours = nullptr;
  Integer FLignesPerdues = 0;
};

// Indents what lies between a paragraph's beginning and its end.
class TTraceurTexte : public TCustomTraceur
{
  XI_DECLARER_CLASSE(TTraceurTexte, TCustomTraceur)

  using TCustomTraceur::TCustomTraceur;

  String TracerDebutParagraphe(StringView typeParagraphe, StringView nomParagraphe) override;
  String TracerFinParagraphe(StringView typeParagraphe) override;
};

// Also sends each line to the debugging output (the standard error).
class TTraceurDebogueur : public TTraceurTexte
{
  XI_DECLARER_CLASSE(TTraceurDebogueur, TTraceurTexte)

  using TTraceurTexte::TTraceurTexte;

  using TCustomTraceur::TracerChaine;
  String TracerChaine(StringView chaine) override;
};

// An object that can describe itself through a tracer. A null tracer means
// the default tracer.
struct ITracable : virtual IInterface
{
  static constexpr TGUID IID = "{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}"_guid;

  virtual Boolean GetTraceActive() = 0;
  virtual void SetTraceActive(Boolean active) = 0;
  virtual String TracerAttributs(TCustomTraceur* traceur) = 0;
  virtual String TracerElements(Boolean complet, TCustomTraceur* traceur) = 0;
  virtual String Tracer(Boolean complet, TCustomTraceur* traceur) = 0;
  virtual String TraceDebug() = 0;
};

// The traceable object: carries the enabled flag and the "classe" paragraph;
// also used as a delegate by classes that cannot derive from it.
class TCustomTracable : public TObjetInterfacable, public virtual ITracable
{
  XI_DECLARER_CLASSE(TCustomTracable, TObjetInterfacable)

  TCustomTracable() : TObjetInterfacable(false) {}

  Boolean GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(Boolean active) override { FTraceActive = active; }

  String TracerAttributs(TCustomTraceur* traceur) override;
  String TracerElements(Boolean complet, TCustomTraceur* traceur) override;
  // A "classe" paragraph named after the class, holding the attributes then
  // the elements one level further in.
  String Tracer(Boolean complet, TCustomTraceur* traceur) override;
  String TraceDebug() override;

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  Boolean FTraceActive = true;
};

// The process-wide tracer, writing to memory, created on first use and
// freed when the finalisable classes are finalised.
TCustomTraceur* TraceurParDefaut();

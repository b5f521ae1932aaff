#include "foundation/runtime/Traces.h"

#include <limits>
#include <mutex>

namespace {
constexpr char MarqueUtf8[] = "\xEF\xBB\xBF";
constexpr std::size_t LongueurMarqueUtf8 = 3;

// "dd/mm/yy hh:nn:ss | "
String Horodatage(TDateTime instant)
{
  Word a, m, j, h, n, s, ms;
  DecodeDateTime(instant, a, m, j, h, n, s, ms);
  return Format(u"%.2d/%.2d/%.2d %.2d:%.2d:%.2d | ", {j, m, a % 100, h, n, s});
}

String RemplacerTout(StringView texte, StringView motif, StringView remplacement)
{
  String r;
  r.reserve(texte.size());
  std::size_t debut = 0;
  for (std::size_t p = texte.find(motif); p != StringView::npos; p = texte.find(motif, debut))
  {
    r.append(texte.substr(debut, p - debut));
    r.append(remplacement);
    debut = p + motif.size();
  }
  r.append(texte.substr(debut));
  return r;
}
} // namespace

// --- TCustomTraceur ---

TCustomTraceur::TCustomTraceur(const String& nomFichier)
{
  if (nomFichier.empty())
  {
    FStream.reset(Creer<TMemoryStream>());
    return;
  }
  try
  {
    try
    {
      FStream.reset(Creer<TFileStream>(nomFichier, static_cast<Word>(fmOpenWrite | fmShareDenyWrite)));
      FStream->Seek(0, TSeekOrigin::soEnd);
    }
    catch (const EFOpenError&)
    {
      FStream.reset(Creer<TFileStream>(nomFichier, static_cast<Word>(fmCreate | fmShareDenyWrite)));
    }
  }
  catch (const EStreamError&)
  {
    // Tracing must not stop the program: the trace goes to a bounded memory
    // stream instead, which says when it starts dropping lines.
    FStream.reset(Creer<TMemoryStream>());
    FFluxDeSecours = FStream.get();
  }
}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::SetIndentation(Integer indentation)
{
  FIndentation = indentation < 0 ? 0 : indentation;
}

void TCustomTraceur::SetTailleIndent(Integer taille)
{
  FTailleIndent = taille < 1 ? 1 : (taille > 8 ? 8 : taille);
}

void TCustomTraceur::SetStream(TStream* stream)
{
  if (stream == FStream.get())
    return;
  FStream.reset(stream);
  FFluxDeSecours = nullptr;
  FLignesPerdues = 0;
}

void TCustomTraceur::Effacer()
{
  TStream* flux = FStream.get();
  if (!flux)
    return;
  if (flux->InheritsFrom(&TMemoryStream::InfoClasse))
    static_cast<TMemoryStream*>(flux)->Clear();
  else if (flux->InheritsFrom(&TFileStream::InfoClasse))
  {
    flux->SetSize(0);
    flux->SetPosition(0);
  }
  FLignesPerdues = 0;
}

String TCustomTraceur::TracerDebutParagraphe(StringView, StringView nomParagraphe)
{
  return TracerChaine(nomParagraphe);
}

String TCustomTraceur::TracerFinParagraphe(StringView)
{
  return {};
}

String TCustomTraceur::TracerAttribut(StringView nomAttribut, StringView valeur)
{
  String ligne(nomAttribut);
  ligne += u" = ";
  ligne += valeur;
  return TracerChaine(ligne);
}

// A line is: with line numbers "[ %5d ] ", with the time stamp
// "dd/mm/yy hh:nn:ss | ", the indentation (repeated after each CR LF inside
// the text, so continuation lines keep it), the text, then CR LF.
String TCustomTraceur::TracerChaine(StringView format, std::initializer_list<TVarRec> arguments)
{
  return TracerChaine(Format(format, arguments));
}

String TCustomTraceur::TracerChaine(StringView chaine)
{
  if (!FActif || chaine.empty())
    return {};
  // Wraps like the 32-bit counter it is rather than overflowing.
  FLigneCourante = static_cast<Integer>(static_cast<Cardinal>(FLigneCourante) + 1u);

  String ligne;
  if (FAvecNumerosDeLigne)
  {
    ligne += Format(u"[ %5d ] ", {FLigneCourante});
  }
  if (FAvecDateEtHeure)
    ligne += Horodatage(FHorloge());
  if (FIndentation > 0)
  {
    const String indentation(static_cast<std::size_t>(FIndentation) * static_cast<std::size_t>(FTailleIndent), u' ');
    ligne += indentation;
    ligne += RemplacerTout(chaine, u"\r\n", u"\r\n" + indentation);
  }
  else
    ligne += chaine;
  ligne += u"\r\n";

  Ecrire(ChaineVersUtf8(ligne));
  if (FOnTraceChangeEvent)
    FOnTraceChangeEvent(this, ligne);
  return ligne;
}

void TCustomTraceur::Ecrire(const std::string& octets)
{
  TStream* flux = FStream.get();
  if (!flux)
    return;
  const bool debut = flux->GetPosition() == 0;
  if (flux == FFluxDeSecours)
  {
    const std::string avis = ChaineVersUtf8(String(RS_TraceTronquee) + u"\r\n");
    const Int64 place = TailleMaxTraceDeSecours - static_cast<Int64>(avis.size()) - flux->GetSize() -
                        (debut ? static_cast<Int64>(LongueurMarqueUtf8) : 0);
    if (FLignesPerdues > 0 || static_cast<Int64>(octets.size()) > place)
    {
      if (FLignesPerdues == 0)
      {
        if (debut)
          flux->WriteBuffer(MarqueUtf8, LongueurMarqueUtf8);
        flux->WriteBuffer(avis.data(), static_cast<Int64>(avis.size()));
      }
      if (FLignesPerdues < std::numeric_limits<Integer>::max())
        ++FLignesPerdues;
      return;
    }
  }
  if (debut)
    flux->WriteBuffer(MarqueUtf8, LongueurMarqueUtf8);
  flux->WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
}

// --- TTraceurTexte ---

String TTraceurTexte::TracerDebutParagraphe(StringView typeParagraphe, StringView nomParagraphe)
{
  String r = inherited::TracerDebutParagraphe(typeParagraphe, nomParagraphe);
  SetIndentation(Indentation() + 1);
  return r;
}

String TTraceurTexte::TracerFinParagraphe(StringView typeParagraphe)
{
  SetIndentation(Indentation() - 1);
  return inherited::TracerFinParagraphe(typeParagraphe);
}

// --- TTraceurDebogueur ---

String TTraceurDebogueur::TracerChaine(StringView chaine)
{
  String ligne = inherited::TracerChaine(chaine);
  if (Actif() && !chaine.empty())
  {
    std::size_t fin = ligne.size();
    while (fin > 0 && ligne[fin - 1] <= u' ')
      --fin;
    const std::string sortie = ChaineVersUtf8(StringView(ligne).substr(0, fin)) + "\n";
    std::fputs(sortie.c_str(), stderr);
  }
  return ligne;
}

// --- TCustomTracable ---

Boolean TCustomTracable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ITracable>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

String TCustomTracable::TracerAttributs(TCustomTraceur*)
{
  return {};
}

String TCustomTracable::TracerElements(Boolean, TCustomTraceur*)
{
  return {};
}

String TCustomTracable::TraceDebug()
{
  return {};
}

String TCustomTracable::Tracer(Boolean complet, TCustomTraceur* traceur)
{
  if (!FTraceActive)
    return {};
  if (!traceur)
    traceur = TraceurParDefaut();
  String r = traceur->TracerDebutParagraphe(u"classe", ClassName());
  {
    // The content one level further in; the level comes back even when a
    // part of the trace raises.
    struct TNiveau
    {
      TCustomTraceur* Traceur;
      explicit TNiveau(TCustomTraceur* t) : Traceur(t) { Traceur->SetIndentation(Traceur->Indentation() + 1); }
      ~TNiveau() { Traceur->SetIndentation(Traceur->Indentation() - 1); }
    } niveau(traceur);
    r += TracerAttributs(traceur);
    r += TracerElements(complet, traceur);
  }
  r += traceur->TracerFinParagraphe(u"classe");
  return r;
}

// --- The default tracer ---

namespace {
std::mutex mutexTraceurParDefaut;
TCustomTraceur* traceurParDefaut = nullptr;

void LibererTraceurParDefaut()
{
  TCustomTraceur* t;
  {
    std::lock_guard verrou(mutexTraceurParDefaut);
    t = traceurParDefaut;
    traceurParDefaut = nullptr;
  }
  Liberer(t);
}

constexpr TInfoClasseFinalisable FinalisationTraceurParDefaut{"TraceurParDefaut", &LibererTraceurParDefaut};
} // namespace

TCustomTraceur* TraceurParDefaut()
{
  std::lock_guard verrou(mutexTraceurParDefaut);
  if (!traceurParDefaut)
  {
    traceurParDefaut = Creer<TCustomTraceur>();
    TClasseFinalisable::EnregistrerFinalisation(&FinalisationTraceurParDefaut);
  }
  return traceurParDefaut;
}

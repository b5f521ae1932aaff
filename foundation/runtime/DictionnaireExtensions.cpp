#include "foundation/runtime/DictionnaireExtensions.h"

#include "foundation/runtime/ThreadPrincipal.h"

#include <mutex>
#include <set>

// --- TDictionnaireExtensions ---

TDictionnaireExtensions::~TDictionnaireExtensions()
{
  // Released once the map is empty, in case an implementation's destruction
  // looks at the registry.
  std::vector<Intf<IInterface>> liberees = ExtraireExtensions();
  liberees.clear();
}

void TDictionnaireExtensions::VerifierAjout(const TGUID* debut, const TGUID* fin,
                                            const Intf<IInterface>& extension) const
{
  if (!extension)
    throw EArgumentException(RS_ExtensionNonAssignee);
  std::set<TGUID> vus;
  for (const TGUID* g = debut; g != fin; ++g)
    if (FExtensions.contains(*g) || !vus.insert(*g).second)
      throw EListError(RS_DoublonsNonAutorises);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& guid, const Intf<IInterface>& extension)
{
  VerifierAjout(&guid, &guid + 1, extension);
  FExtensions.emplace(guid, extension);
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> guids, const Intf<IInterface>& extension)
{
  AjouterExtension(std::vector<TGUID>(guids), extension);
}

void TDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& guids, const Intf<IInterface>& extension)
{
  VerifierAjout(guids.data(), guids.data() + guids.size(), extension);
  std::vector<TGUID> ajoutes;
  try
  {
    for (const TGUID& g : guids)
    {
      FExtensions.emplace(g, extension);
      ajoutes.push_back(g);
    }
  }
  catch (...)
  {
    // Out of memory half-way: take back what was added.
    for (const TGUID& g : ajoutes)
      FExtensions.erase(g);
    throw;
  }
}

Intf<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& guid) const
{
  auto it = FExtensions.find(guid);
  return it == FExtensions.end() ? Intf<IInterface>() : it->second;
}

std::vector<Intf<IInterface>> TDictionnaireExtensions::ExtraireExtension(const TGUID& guid)
{
  std::vector<Intf<IInterface>> extraites;
  auto it = FExtensions.find(guid);
  if (it == FExtensions.end())
    return extraites;
  extraites.push_back(std::move(it->second));
  FExtensions.erase(it);
  // The same reference under other GUIDs goes too (identity of the
  // reference, not equality of objects).
  IInterface* extension = extraites.front().Get();
  for (auto i = FExtensions.begin(); i != FExtensions.end();)
    if (i->second.Get() == extension)
    {
      extraites.push_back(std::move(i->second));
      i = FExtensions.erase(i);
    }
    else
      ++i;
  return extraites;
}

std::vector<Intf<IInterface>> TDictionnaireExtensions::ExtraireExtensions()
{
  std::vector<Intf<IInterface>> extraites;
  extraites.reserve(FExtensions.size());
  for (auto& [guid, extension] : FExtensions)
    extraites.push_back(std::move(extension));
  FExtensions.clear();
  return extraites;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& guid)
{
  std::vector<Intf<IInterface>> liberees = ExtraireExtension(guid);
  liberees.clear();
}

void TDictionnaireExtensions::ViderExtensions()
{
  std::vector<Intf<IInterface>> liberees = ExtraireExtensions();
  liberees.clear();
}

String TDictionnaireExtensions::FormatterExtensions() const
{
  String texte;
  for (const auto& [guid, extension] : FExtensions)
  {
    if (!texte.empty())
      texte += u", ";
    // Implementations are objects of the TObject family; the class name is
    // the one written in their class reference. Anything else has no name.
    const TObject* objet = dynamic_cast<const TObject*>(extension.Get());
    texte += u'"';
    if (objet)
      texte += objet->ClassName();
    texte += u'"';
  }
  return texte;
}

// --- TSingletonDictionnaireExtensions ---

namespace {
// Registration may come from any thread, so the one dictionary is guarded;
// references are released only after the lock is let go, since an
// implementation's destruction may come back here.
struct TEtatRegistre
{
  std::mutex Verrou;
  TDictionnaireExtensions* Dictionnaire = nullptr;
};

TEtatRegistre& EtatRegistre()
{
  static TEtatRegistre etat;
  return etat;
}

// Called with the lock held.
TDictionnaireExtensions& Dictionnaire(TEtatRegistre& etat, TypeClasseFinalisable finalisation)
{
  if (!etat.Dictionnaire)
  {
    etat.Dictionnaire = Creer<TDictionnaireExtensions>();
    TClasseFinalisable::EnregistrerFinalisation(finalisation);
  }
  return *etat.Dictionnaire;
}
} // namespace

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& guid, const Intf<IInterface>& extension)
{
  TEtatRegistre& etat = EtatRegistre();
  std::lock_guard verrou(etat.Verrou);
  Dictionnaire(etat, &InfoFinalisation).AjouterExtension(guid, extension);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> guids,
                                                        const Intf<IInterface>& extension)
{
  AjouterExtension(std::vector<TGUID>(guids), extension);
}

void TSingletonDictionnaireExtensions::AjouterExtension(const std::vector<TGUID>& guids,
                                                        const Intf<IInterface>& extension)
{
  TEtatRegistre& etat = EtatRegistre();
  std::lock_guard verrou(etat.Verrou);
  Dictionnaire(etat, &InfoFinalisation).AjouterExtension(guids, extension);
}

Intf<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& guid)
{
  if (!EstThreadPrincipal())
    return {};
  TEtatRegistre& etat = EtatRegistre();
  std::lock_guard verrou(etat.Verrou);
  return Dictionnaire(etat, &InfoFinalisation).GetExtension(guid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& guid)
{
  std::vector<Intf<IInterface>> liberees;
  {
    TEtatRegistre& etat = EtatRegistre();
    std::lock_guard verrou(etat.Verrou);
    liberees = Dictionnaire(etat, &InfoFinalisation).ExtraireExtension(guid);
  }
}

void TSingletonDictionnaireExtensions::ViderExtensions()
{
  std::vector<Intf<IInterface>> liberees;
  {
    TEtatRegistre& etat = EtatRegistre();
    std::lock_guard verrou(etat.Verrou);
    liberees = Dictionnaire(etat, &InfoFinalisation).ExtraireExtensions();
  }
}

String TSingletonDictionnaireExtensions::FormatterExtensions()
{
  TEtatRegistre& etat = EtatRegistre();
  std::lock_guard verrou(etat.Verrou);
  return Dictionnaire(etat, &InfoFinalisation).FormatterExtensions();
}

void TSingletonDictionnaireExtensions::Finaliser()
{
  TDictionnaireExtensions* dictionnaire;
  {
    TEtatRegistre& etat = EtatRegistre();
    std::lock_guard verrou(etat.Verrou);
    dictionnaire = std::exchange(etat.Dictionnaire, nullptr);
  }
  Liberer(dictionnaire);
}

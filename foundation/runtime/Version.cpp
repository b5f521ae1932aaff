#include "foundation/runtime/Version.h"

#include "foundation/runtime/Format.h"

#include <utility>

TypeVersion::TypeVersion(std::initializer_list<Byte> ANumeros, String ANomApplication)
  : Numeros(ANumeros), NomApplication(std::move(ANomApplication))
{
}

TypeVersion::TypeVersion(std::vector<Byte> ANumeros, String ANomApplication)
  : Numeros(std::move(ANumeros)), NomApplication(std::move(ANomApplication))
{
}

TypeVersion::TypeVersion(const TypeVersion& ASource, Integer ANombre) : NomApplication(ASource.NomApplication)
{
  const std::size_t nombre = ANombre > 0 ? static_cast<std::size_t>(ANombre) : 0;
  Numeros.assign(nombre, 0);
  for (std::size_t i = 0; i < nombre && i < ASource.Numeros.size(); ++i)
    Numeros[i] = ASource.Numeros[i];
}

String TypeVersion::EnChaine(StringView ASeparateur, Integer APremier) const
{
  String texte;
  for (std::size_t i = APremier > 0 ? static_cast<std::size_t>(APremier) : 0; i < Numeros.size(); ++i)
  {
    if (!texte.empty())
      texte += ASeparateur;
    texte += IntToStr(Integer(Numeros[i]));
  }
  return texte;
}

Byte TypeVersion::VersionMajeure() const
{
  return Numeros.empty() ? 0 : Numeros.front();
}

Integer TypeVersion::ComparerNumeros(const std::vector<Byte>& A, const std::vector<Byte>& B)
{
  for (std::size_t i = 0; i < A.size() && i < B.size(); ++i)
    if (A[i] != B[i])
      return A[i] < B[i] ? -1 : 1;
  if (A.size() == B.size())
    return 0;
  return A.size() < B.size() ? -1 : 1;
}

Integer TypeVersion::Comparer(const TypeVersion& A, const TypeVersion& B)
{
  return ComparerNumeros(A.Numeros, B.Numeros);
}

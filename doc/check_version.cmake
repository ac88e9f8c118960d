# Fails unless every version that the documents name is the project's, and
# each names it at least once: "rexx-zepok 1.0.0", "rexx-zepok_1.0.0_amd64.deb".
# Run as: cmake -DVERSION=x.y.z -DDOCUMENTS=a.md;b.md -P this-file
string(REPLACE "." "\\." version_pattern ${VERSION})
foreach(document IN LISTS DOCUMENTS)
  file(READ ${document} text)
  string(REGEX MATCHALL "rexx-zepok[ _][0-9]+\\.[0-9]+\\.[0-9]+" mentions "${text}")
  if(NOT mentions)
    message(SEND_ERROR "${document} does not name the version, ${VERSION}")
  endif()
  foreach(mention IN LISTS mentions)
    if(NOT mention MATCHES "[ _]${version_pattern}$")
      message(SEND_ERROR "${document} names ${mention}, but the version is ${VERSION}")
    endif()
  endforeach()
endforeach()

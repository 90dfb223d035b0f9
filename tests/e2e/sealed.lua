print("sealed by openssl")
